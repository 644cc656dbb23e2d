// A progress file in a temporary folder and a scripted menu screen, for the tests of the menus.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ground/state.hpp"
#include "menus/menu_screen.hpp"
#include "menus/menu_switching.hpp"
#include "menus/progress_file.hpp"

namespace bublarium::testing {

class ProgressFile {
public:
    explicit ProgressFile(const std::string& content = "")
        : path_((std::filesystem::temp_directory_path() /
                 ("bublarium-liczby-" + std::to_string(::getpid()) + "-" + std::to_string(next_id()) + ".txt"))
                    .string()) {
        std::ofstream(path_, std::ios::binary) << content;
    }
    ~ProgressFile() {
        std::filesystem::remove(path_);
        std::filesystem::remove(backup_path());
        for (int n = 1; n <= copies_looked_after; ++n) std::filesystem::remove(copy_path(n));
    }
    ProgressFile(const ProgressFile&) = delete;
    ProgressFile& operator=(const ProgressFile&) = delete;

    const std::string& path() const { return path_; }
    bool exists() const { return std::filesystem::exists(path_); }
    std::string content() const { return text_of(path_); }
    // Where the game keeps a copy of a file that does not read cleanly, and what that copy holds.
    std::string backup_path() const { return path_ + ".bak"; }
    // The numbered copy a reset keeps of the progress before it.
    std::string copy_path(int n) const { return path_ + "." + std::to_string(n); }
    static constexpr int copies_looked_after = 5;
    std::optional<std::string> backup() const {
        if (!std::filesystem::exists(backup_path())) {
            return std::nullopt;
        }
        return text_of(backup_path());
    }

private:
    static std::string text_of(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static int next_id() {
        static int id = 0;
        return ++id;
    }
    std::string path_;
};

// Everything written to standard error while it lives.
class StderrCapture {
public:
    StderrCapture() : saved_(std::cerr.rdbuf(text_.rdbuf())) {}
    ~StderrCapture() { std::cerr.rdbuf(saved_); }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    std::string text() const { return text_.str(); }

private:
    std::ostringstream text_;
    std::streambuf* saved_;
};

// The file as the game writes it, from 24 characters '1' or '0'.
inline std::string written_form(const std::string& flags) {
    std::string text;
    for (char flag : flags) {
        text += flag;
        text += ' ';
    }
    return text;
}

// A script of frames, each a list of events, and what the menus drew and opened on it.
class FakeMenuScreen : public MenuScreen {
public:
    struct MainFrame {
        int menu_wybor;
        bool legenda;
    };

    std::deque<std::vector<MenuEvent>> frames;
    struct SettingsFrame {
        Settings settings;
        int ustawienia_wybor;
    };

    std::vector<char> opened;  // 'M' main menu, 'R' round menu, 'S' settings, 'H' how to play, in order
    std::vector<MainFrame> main_frames;
    // Each main menu frame drawn with the reset question over it: whether Tak was chosen.
    std::vector<bool> question_frames;
    std::vector<SettingsFrame> settings_frames;
    // The settings of the run, and each change the settings menu made, in order.
    Settings run_settings;
    SettingsChoices choices{3, {"pl", "en", "de"}};
    std::vector<Settings> changes;
    std::vector<Wheel> round_frames;
    std::vector<int> how_to_play_pages;  // the page of each frame drawn
    std::optional<int> exit_status;

    FakeMenuScreen& press(std::vector<MenuKey> keys) {
        std::vector<MenuEvent> frame;
        for (MenuKey key : keys) {
            frame.push_back({MenuEventType::KeyPressed, key, {}});
        }
        frames.push_back(frame);
        return *this;
    }
    // One frame in which the mouse moves to the point, or clicks there.
    FakeMenuScreen& point(FieldPoint at) {
        frames.push_back({{MenuEventType::MouseMoved, MenuKey::Other, at}});
        return *this;
    }
    FakeMenuScreen& click(FieldPoint at) {
        frames.push_back({{MenuEventType::Clicked, MenuKey::Other, at}});
        return *this;
    }
    FakeMenuScreen& idle(int count) {
        frames.insert(frames.end(), count, std::vector<MenuEvent>{});
        return *this;
    }

    // How far apart the stack frames that drew lay: it would grow with every nested menu call.
    std::uintptr_t stack_spread() const { return highest - lowest; }

    void open_main_menu() override { opened.push_back('M'); }
    void open_round_menu() override { opened.push_back('R'); }
    void open_settings() override { opened.push_back('S'); }
    void draw_reset_question(bool tak) override { question_frames.push_back(tak); }
    void draw_settings(const Settings& settings, int ustawienia_wybor) override {
        settings_frames.push_back({settings, ustawienia_wybor});
    }
    Settings settings() const override { return run_settings; }
    SettingsChoices settings_choices() const override { return choices; }
    void change_settings(const Settings& settings) override {
        run_settings = settings;
        changes.push_back(settings);
    }
    void open_how_to_play() override { opened.push_back('H'); }
    void draw_main_menu(int menu_wybor, bool legenda) override {
        note_stack(reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)));
        main_frames.push_back({menu_wybor, legenda});
    }
    void draw_round_menu(const Wheel& wheel) override {
        note_stack(reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)));
        round_frames.push_back(wheel);
    }
    void draw_how_to_play(int page) override { how_to_play_pages.push_back(page); }

private:
    void note_stack(std::uintptr_t address) {
        lowest = std::min(lowest, address);
        highest = std::max(highest, address);
    }

    std::uintptr_t lowest = UINTPTR_MAX;
    std::uintptr_t highest = 0;
};

// Steps the menus through the screen's script, one frame a step, until they end or the script runs out
// (the menus then stay open, as when the player stops there). A process end is noted as its status.
inline void run_menus(State& s, FakeMenuScreen& screen, const RoundsInPlay& rounds, MenusStart first) {
    Menus menus(s, screen, rounds, first);
    while (!screen.frames.empty()) {
        const std::vector<MenuEvent> events = screen.frames.front();
        screen.frames.pop_front();
        if (const std::optional<MenusEnd> end = menus.step(events)) {
            if (*end == MenusEnd::process_end) screen.exit_status = 1;
            return;
        }
    }
}

// The round at the top of a drawn wheel, 0 when none is.
inline int top_round(const Wheel& wheel) {
    for (int n = 1; n <= static_cast<int>(wheel.circles.size()); ++n) {
        if (wheel.circles[n - 1].top) {
            return n;
        }
    }
    return 0;
}

}  // namespace bublarium::testing
