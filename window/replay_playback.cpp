#include "window/replay_playback.hpp"

#include <iostream>
#include <string>

#include <SFML/System/Sleep.hpp>
#include <SFML/Window/Event.hpp>

#include "game/forwarding_host.hpp"
#include "game/frame.hpp"
#include "history/replay_run.hpp"
#include "window/game_window.hpp"
#include "window/language.hpp"
#include "window/sound_player.hpp"

namespace bublarium {
namespace {

constexpr unsigned int frame_rate = 60;
constexpr unsigned int fast_frame_rate = 4 * frame_rate;

// The game window as the replayed round sees it: the recorded main menus, a title that says it is a
// replay, and a close that ends the round but leaves the window showing its last frame.
class PlaybackHost final : public ForwardingHost {
public:
    PlaybackHost(Host& window, ReplayRun& run) : ForwardingHost(window), run_(run) {}

    void close_window() override { closed_ = true; }
    bool window_open() const override { return !closed_; }
    void set_title(const std::string& title) override {
        ForwardingHost::set_title(shown_text(TextKey::replay_title) + title);
    }
    void main_menu(State& state) override { run_.main_menu(state); }

private:
    ReplayRun& run_;
    bool closed_ = false;
};

}  // namespace

void play_replay(const Replay& replay, State& s, GameWindow& window, SoundPlayer& sounds) {
    ReplayRun run(replay, s);
    PlaybackHost host(window.host(), run);
    sf::RenderWindow& okno = window.okno();
    host.set_title(replay.title);
    bool paused = false;
    bool fast = false;
    bool told = false;
    while (okno.isOpen()) {
        sf::Event zdarzenie;
        while (okno.pollEvent(zdarzenie)) {
            const std::string title = shown_title(window.host().title());
            if (follow_window_event(okno, zdarzenie, sf::String::fromUtf8(title.begin(), title.end()), window.look())) {
                window.screen().follow_scale();
            }
            // A window opened again by F11 has the look's frame rate.
            okno.setFramerateLimit(fast ? fast_frame_rate : frame_rate);
            if (zdarzenie.type == sf::Event::Closed) {
                okno.close();
            } else if (zdarzenie.type == sf::Event::KeyPressed) {
                sounds.switch_key(zdarzenie.key.code);
                switch (zdarzenie.key.code) {
                    case sf::Keyboard::Escape: okno.close(); break;
                    case sf::Keyboard::Space: paused = !paused; break;
                    case sf::Keyboard::Right:
                        fast = !fast;
                        okno.setFramerateLimit(fast ? fast_frame_rate : frame_rate);
                        break;
                    default: break;
                }
            }
        }
        if (!okno.isOpen()) {
            break;
        }
        if (paused || run.over(host)) {
            if (run.over(host) && !told) {
                std::cerr << "bublarium: " << verdict_text(replay, run.verdict()) << '\n';
                told = true;
            }
            // The last frame shown stays; the loop only waits for the player.
            sf::sleep(sf::milliseconds(1000 / frame_rate));
            continue;
        }
        sounds.play_frame(frame(s, host, run.take_input()));
        run.end_frame();
    }
}

}  // namespace bublarium
