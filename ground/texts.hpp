// Every text the player reads, Polish and English side by side: the rules take the Polish ones, the window
// shows the language chosen at start, the picture generator letters the pictures in both. UTF-8.
#pragma once

#include <array>
#include <cstddef>

namespace bublarium {

enum class Language { pl, en };

enum class TextKey {
    runda,
    punkty,
    bonus,
    boom,
    koniec_gry,
    wygrana,
    pauza,
    dalej,
    nowy_rekord,
    rekord,
    pkt,
    shot_one,
    shot_few,
    shot_many,
    main_menu_title,
    round_menu_title,
    replay_title,
    wheel_turn,
    wheel_play,
    wheel_back,
    open_round,
    locked_round,
    entry_play,
    entry_rounds,
    entry_reset,
    entry_legend,
    entry_quit,
    menu_move,
    menu_choose,
    menu_leave,
    legend_title,
    lod_name,
    lod_first,
    lod_second,
    jajo_name,
    jajo_first,
    jajo_second,
    spanie_name,
    spanie_first,
    spanie_second,
    uniwersal_name,
    uniwersal_first,
    uniwersal_second,
    target_name,
    target_first,
    target_second,
    przenikanie_name,
    przenikanie_first,
    przenikanie_second,
    pytanie_name,
    pytanie_first,
    pytanie_second,
    key_mouse,
    aiming,
    key_click,
    shot,
    pause,
    to_menu,
    effects,
    music,
    legend_back,
    second_instance,
    progress_missing,
    progress_unreadable,
    count
};

struct TextEntry {
    TextKey key;
    const char* pl;
    const char* en;
};

inline constexpr std::array<TextEntry, static_cast<std::size_t>(TextKey::count)> texts{{
    {TextKey::runda, "Runda: ", "Round: "},
    {TextKey::punkty, "Punkty: \n", "Score: \n"},
    {TextKey::bonus, "Bonus: ", "Bonus: "},
    {TextKey::boom, "Boom: ", "Boom: "},
    {TextKey::koniec_gry, "Koniec Gry\n", "Game Over\n"},
    {TextKey::wygrana, "Wygrana\n", "You Win\n"},
    {TextKey::pauza, "PAUZA\n", "PAUSE\n"},
    {TextKey::dalej, "Kliknij, aby grać dalej", "Click to play on"},
    {TextKey::nowy_rekord, "Nowy rekord!", "New record!"},
    {TextKey::rekord, "Rekord: ", "Record: "},
    {TextKey::pkt, " pkt, ", " pts, "},
    {TextKey::shot_one, "strzał", "shot"},
    {TextKey::shot_few, "strzały", "shots"},
    {TextKey::shot_many, "strzałów", "shots"},
    {TextKey::main_menu_title, "Menu Glowne           Autor: Zentrovik", "Main Menu           Author: Zentrovik"},
    {TextKey::round_menu_title, "Menu                         Autor: Zentrovik",
     "Rounds                       Author: Zentrovik"},
    {TextKey::replay_title, "Powtórka — ", "Replay — "},
    {TextKey::wheel_turn, " obrót    ", " turn    "},
    {TextKey::wheel_play, " graj    ", " play    "},
    {TextKey::wheel_back, " menu", " menu"},
    {TextKey::open_round, " otwarta    ", " open    "},
    {TextKey::locked_round, " zablokowana", " locked"},
    {TextKey::entry_play, "Graj / Wróć do gry", "Play / Back to game"},
    {TextKey::entry_rounds, "Wybierz rundę", "Choose a round"},
    {TextKey::entry_reset, "Zresetuj postępy", "Reset progress"},
    {TextKey::entry_legend, "Legenda", "Legend"},
    {TextKey::entry_quit, "Zapisz i wyjdź", "Save and quit"},
    {TextKey::menu_move, " wybór    ", " choose    "},
    {TextKey::menu_choose, " zatwierdź    ", " confirm    "},
    {TextKey::menu_leave, " wyjście", " quit"},
    {TextKey::legend_title, "Legenda", "Legend"},
    {TextKey::lod_name, "Lód", "Ice"},
    {TextKey::lod_first, " – kula skuta lodem.", " – a ball frozen in ice."},
    {TextKey::lod_second, "Topnieje, gdy obok wyląduje kula.", "Melts when a ball lands next to it."},
    {TextKey::jajo_name, "Jajo", "Egg"},
    {TextKey::jajo_first, " – wytrzyma dwie kule.", " – takes two balls."},
    {TextKey::jajo_second, "Kula obok je nadtłucze, następna rozbija.", "A ball beside cracks it, the next breaks it."},
    {TextKey::spanie_name, "Śpiąca", "Sleeper"},
    {TextKey::spanie_first, " – drzemie w swoim kolorze.", " – dozes in its own colour."},
    {TextKey::spanie_second, "Budzi ją kula tego samego koloru.", "A ball of the same colour wakes it."},
    {TextKey::uniwersal_name, "Uniwersalna", "Rainbow"},
    {TextKey::uniwersal_first, " – tęczowa.", " – any colour."},
    {TextKey::uniwersal_second, "Przyjmuje kolor kuli, która obok wyląduje.",
     "Takes the colour of a ball landing beside it."},
    {TextKey::target_name, "Cel", "Target"},
    {TextKey::target_first, " – zbita lub strącona daje", " – popped or dropped, it gives"},
    {TextKey::target_second, "+3 strzały z pełnym torem lotu.", "+3 shots with the whole flight path shown."},
    {TextKey::przenikanie_name, "Przenikanie", "Piercer"},
    {TextKey::przenikanie_first, " – następny strzał", " – the next shot"},
    {TextKey::przenikanie_second, "przelatuje przez kule i je strąca.", "flies through balls and knocks them down."},
    {TextKey::pytanie_name, "Pytajnik", "Question"},
    {TextKey::pytanie_first, " – następny strzał przyjmie", " – the next shot takes"},
    {TextKey::pytanie_second, "kolor kuli, w którą trafi.", "the colour of the ball it hits."},
    {TextKey::key_mouse, "Mysz", "Mouse"},
    {TextKey::aiming, " – celowanie    ", " – aim    "},
    {TextKey::key_click, "Klik", "Click"},
    {TextKey::shot, " – strzał", " – shoot"},
    {TextKey::pause, " – pauza    ", " – pause    "},
    {TextKey::to_menu, " – menu", " – menu"},
    {TextKey::effects, " – efekty    ", " – effects    "},
    {TextKey::music, " – muzyka", " – music"},
    {TextKey::legend_back, "Esc – powrót", "Esc – back"},
    {TextKey::second_instance, "Gra jest już otwarta w innym oknie: ta nie zapisuje postępów, rekordów ani ustawień.",
     "The game is open in another window already: this one saves no progress, records or settings."},
    {TextKey::progress_missing, "Utworz plik liczby.txt w glownym katalogu", "Create the file liczby.txt in the game's folder"},
    {TextKey::progress_unreadable, "Nie mozna odczytac pliku liczby.txt (powod wyzej)", "Cannot read liczby.txt (the reason is above)"},
}};

// A line left out or out of place would give some key another key's text.
constexpr bool texts_in_order() {
    for (std::size_t n = 0; n < texts.size(); ++n) {
        if (static_cast<std::size_t>(texts[n].key) != n) {
            return false;
        }
    }
    return true;
}
static_assert(texts_in_order(), "texts lists every TextKey once, in the order of the enum");

constexpr const char* text(TextKey key, Language language = Language::pl) {
    const TextEntry& entry = texts[static_cast<std::size_t>(key)];
    return language == Language::pl ? entry.pl : entry.en;
}

}  // namespace bublarium
