// Every text the player reads, in the game's own language: Polish, exactly as the rules and the window
// use it. Each is a message of the catalogues in po/ (marked N_ for xgettext); the window shows it in the
// chosen language through them, and the picture generator letters the pictures with it. UTF-8.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "ground/catalogues.hpp"

// Marks a message for xgettext; the program looks it up itself when it shows it.
#define N_(message) message

namespace bublarium {

// A language the game can be shown in, by its catalogue's code: "pl", "en", "de", "pt_BR".
class Language {
public:
    explicit Language(std::string code = source_language) : code_(std::move(code)) {}
    const std::string& code() const { return code_; }
    friend bool operator==(const Language& a, const Language& b) { return a.code_ == b.code_; }
    friend bool operator!=(const Language& a, const Language& b) { return !(a == b); }

    static const Language pl;
    static const Language en;

private:
    std::string code_;
};
inline const Language Language::pl{"pl"};
inline const Language Language::en{"en"};

enum class TextKey {
    runda,
    punkty,
    bonus,
    boom,
    koniec_gry,
    wygrana,
    pauza,
    pause_hint,
    dalej,
    nowy_rekord,
    rekord,
    pkt,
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
    folder_unlockable,
    progress_missing,
    progress_unreadable,
    catalogue_missing,
    round_title,
    won_round_title,
    settings_label,
    setting_effects,
    setting_music,
    setting_volume,
    setting_full_screen,
    setting_scale,
    setting_language,
    setting_keyboard_aim,
    setting_aim_help,
    value_on,
    value_off,
    scale_desktop,
    language_desktop,
    language_name,
    language_next_start,
    reset_question,
    reset_copy_note,
    answer_yes,
    answer_no,
    reset_copy_kept,
    reset_not_done,
    sign_effects_on,
    sign_effects_off,
    sign_music_on,
    sign_music_off,
    how_to_play,
    how_pages,
    how_aim_name,
    how_aim_first,
    how_aim_second,
    how_aim_third,
    how_match_name,
    how_match_first,
    how_match_second,
    how_match_third,
    how_fall_name,
    how_fall_first,
    how_fall_second,
    how_fall_third,
    how_ceiling_name,
    how_ceiling_first,
    how_ceiling_second,
    how_ceiling_third,
    how_line_name,
    how_line_first,
    how_line_second,
    how_line_third,
    how_next_name,
    how_next_first,
    how_next_second,
    how_next_third,
    how_marks_name,
    how_marks_first,
    how_marks_second,
    how_marks_third,
    how_bonus_name,
    how_bonus_first,
    how_bonus_second,
    how_bonus_third,
    how_special_name,
    how_special_first,
    how_special_second,
    how_special_third,
    how_reward_name,
    how_reward_first,
    how_reward_second,
    how_reward_third,
    how_keys_name,
    how_keys_first,
    how_keys_second,
    how_keys_third,
    how_first_name,
    how_first_first,
    how_first_second,
    how_first_third,
    how_to_play_offer,
    replay_paused,
    replay_frame,
    replay_end,
    replay_matches,
    replay_differs,
    page_download,
    page_open_replay,
    page_open_pack,
    page_no_replay,
    page_bad_replay,
    count
};

struct TextEntry {
    TextKey key;
    const char* pl;
};

// The spaces that begin or end some texts set them apart from the key names drawn beside them.
inline constexpr std::array<TextEntry, static_cast<std::size_t>(TextKey::count)> texts{{
    {TextKey::runda, N_("Runda: ")},
    {TextKey::punkty, N_("Punkty: \n")},
    {TextKey::bonus, N_("Bonus: ")},
    {TextKey::boom, N_("Boom: ")},
    {TextKey::koniec_gry, N_("Koniec Gry\n")},
    {TextKey::wygrana, N_("Wygrana\n")},
    {TextKey::pauza, N_("PAUZA\n")},
    {TextKey::pause_hint, N_("P – wznów grę")},
    {TextKey::dalej, N_("Kliknij, aby grać dalej")},
    {TextKey::nowy_rekord, N_("Nowy rekord!")},
    {TextKey::rekord, N_("Rekord: ")},
    {TextKey::pkt, N_(" pkt, ")},
    {TextKey::main_menu_title, N_("Menu Glowne           Autor: Zentrovik")},
    {TextKey::round_menu_title, N_("Menu                         Autor: Zentrovik")},
    {TextKey::replay_title, N_("Powtórka — ")},
    {TextKey::wheel_turn, N_(" obrót    ")},
    {TextKey::wheel_play, N_(" graj    ")},
    {TextKey::wheel_back, N_(" menu")},
    {TextKey::open_round, N_(" otwarta    ")},
    {TextKey::locked_round, N_(" zablokowana")},
    {TextKey::entry_play, N_("Graj / Wróć do gry")},
    {TextKey::entry_rounds, N_("Wybierz rundę")},
    {TextKey::entry_reset, N_("Zresetuj postępy")},
    {TextKey::entry_legend, N_("Legenda")},
    {TextKey::entry_quit, N_("Zapisz i wyjdź")},
    {TextKey::menu_move, N_(" wybór    ")},
    {TextKey::menu_choose, N_(" zatwierdź    ")},
    {TextKey::menu_leave, N_(" wyjście")},
    {TextKey::legend_title, N_("Legenda")},
    {TextKey::lod_name, N_("Lód")},
    {TextKey::lod_first, N_(" – kula skuta lodem.")},
    {TextKey::lod_second, N_("Topnieje, gdy obok wyląduje kula.")},
    {TextKey::jajo_name, N_("Jajo")},
    {TextKey::jajo_first, N_(" – wytrzyma dwie kule.")},
    {TextKey::jajo_second, N_("Kula obok je nadtłucze, następna rozbija.")},
    {TextKey::spanie_name, N_("Śpiąca")},
    {TextKey::spanie_first, N_(" – drzemie w swoim kolorze.")},
    {TextKey::spanie_second, N_("Budzi ją kula tego samego koloru.")},
    {TextKey::uniwersal_name, N_("Uniwersalna")},
    {TextKey::uniwersal_first, N_(" – tęczowa.")},
    {TextKey::uniwersal_second, N_("Przyjmuje kolor kuli, która obok wyląduje.")},
    {TextKey::target_name, N_("Cel")},
    {TextKey::target_first, N_(" – zbita lub strącona daje")},
    {TextKey::target_second, N_("+3 strzały z pełnym torem lotu.")},
    {TextKey::przenikanie_name, N_("Przenikanie")},
    {TextKey::przenikanie_first, N_(" – następny strzał")},
    {TextKey::przenikanie_second, N_("przelatuje przez kule i je strąca.")},
    {TextKey::pytanie_name, N_("Pytajnik")},
    {TextKey::pytanie_first, N_(" – następny strzał przyjmie")},
    {TextKey::pytanie_second, N_("kolor kuli, w którą trafi.")},
    {TextKey::key_mouse, N_("Mysz")},
    {TextKey::aiming, N_(" – celowanie    ")},
    {TextKey::key_click, N_("Klik")},
    {TextKey::shot, N_(" – strzał")},
    {TextKey::pause, N_(" – pauza    ")},
    {TextKey::to_menu, N_(" – menu")},
    {TextKey::effects, N_(" – efekty    ")},
    {TextKey::music, N_(" – muzyka")},
    {TextKey::legend_back, N_("Esc – powrót")},
    {TextKey::second_instance, N_("Gra jest już otwarta w innym oknie: ta nie zapisuje postępów, rekordów ani ustawień.")},
    {TextKey::folder_unlockable, N_("Folderu danych nie da się zablokować: ta gra nie zapisuje postępów, rekordów ani ustawień.")},
    {TextKey::progress_missing, N_("Utworz plik liczby.txt w glownym katalogu")},
    {TextKey::progress_unreadable, N_("Nie mozna odczytac pliku liczby.txt (powod wyzej)")},
    // TRANSLATORS: the catalogue's file follows; the texts are then shown in another language.
    {TextKey::catalogue_missing, N_("Nie znaleziono tłumaczenia: ")},
    // TRANSLATORS: the window's title in play: the round, then the points; the spaces are its layout.
    {TextKey::round_title, N_("Bublarium 2020      Runda: %d               ->%d")},
    // TRANSLATORS: the window's title once the round is won.
    {TextKey::won_round_title, N_("Bublarium 2020      Runda: %d                 ->0")},
    {TextKey::settings_label, N_("Ustawienia")},
    {TextKey::setting_effects, N_("Efekty")},
    {TextKey::setting_music, N_("Muzyka")},
    {TextKey::setting_volume, N_("Głośność")},
    {TextKey::setting_full_screen, N_("Pełny ekran")},
    {TextKey::setting_scale, N_("Skala")},
    {TextKey::setting_language, N_("Język")},
    {TextKey::setting_keyboard_aim, N_("Celowanie klawiaturą")},
    {TextKey::setting_aim_help, N_("Pomoc w celowaniu")},
    {TextKey::value_on, N_("tak")},
    {TextKey::value_off, N_("nie")},
    {TextKey::scale_desktop, N_("dopasowana")},
    {TextKey::language_desktop, N_("jak w systemie")},
    // TRANSLATORS: the name of this catalogue's language in that language, as the settings list it.
    {TextKey::language_name, N_("polski")},
    {TextKey::language_next_start, N_("Nowy język – od następnego uruchomienia.")},
    {TextKey::reset_question, N_("Zresetować postępy?")},
    {TextKey::reset_copy_note, N_("Obecne zostaną zachowane w kopii.")},
    {TextKey::answer_yes, N_("Tak")},
    {TextKey::answer_no, N_("Nie")},
    // TRANSLATORS: the copy's file name follows.
    {TextKey::reset_copy_kept, N_("Postępy sprzed resetu zachowano w pliku ")},
    // TRANSLATORS: the progress file's name and the reason follow.
    {TextKey::reset_not_done, N_("Postępów nie zresetowano, bo nie powstała ich kopia: ")},
    {TextKey::sign_effects_on, N_("Dźwięk włączony")},
    {TextKey::sign_effects_off, N_("Dźwięk wyłączony")},
    {TextKey::sign_music_on, N_("Muzyka włączona")},
    {TextKey::sign_music_off, N_("Muzyka wyłączona")},
    {TextKey::how_to_play, N_("Jak grać")},
    {TextKey::how_pages, N_(" strony    ")},
    {TextKey::how_aim_name, N_("Celowanie i strzał")},
    {TextKey::how_aim_first, N_("Mysz obraca armatę,")},
    {TextKey::how_aim_second, N_("klik wystrzeliwuje kulę.")},
    {TextKey::how_aim_third, N_("Kula odbija się od ścian.")},
    {TextKey::how_match_name, N_("Trzy w kolorze")},
    {TextKey::how_match_first, N_("Trzy lub więcej stykających")},
    {TextKey::how_match_second, N_("się kul jednego koloru")},
    {TextKey::how_match_third, N_("pęka i daje punkty.")},
    {TextKey::how_fall_name, N_("Spadające kule")},
    {TextKey::how_fall_first, N_("Kule, których nic nie trzyma,")},
    {TextKey::how_fall_second, N_("spadają i dają punkty;")},
    {TextKey::how_fall_third, N_("każda dodaje 1 do Boom.")},
    {TextKey::how_ceiling_name, N_("Sufit i Boom")},
    {TextKey::how_ceiling_first, N_("Boom liczy strzały do")},
    {TextKey::how_ceiling_second, N_("zejścia sufitu. Przy zerze")},
    {TextKey::how_ceiling_third, N_("sufit opada razem z kulami.")},
    {TextKey::how_line_name, N_("Czerwona linia")},
    {TextKey::how_line_first, N_("Gdy wisząca kula zejdzie")},
    {TextKey::how_line_second, N_("za czerwoną linię nad")},
    {TextKey::how_line_third, N_("armatą, runda przegrana.")},
    {TextKey::how_next_name, N_("Następna kula")},
    {TextKey::how_next_first, N_("Za lewą ścianą, obok")},
    {TextKey::how_next_second, N_("armaty, czeka kula")},
    {TextKey::how_next_third, N_("następnego strzału.")},
    {TextKey::how_marks_name, N_("Znaczniki odbić")},
    {TextKey::how_marks_first, N_("Pomarańczowe znaczniki")},
    {TextKey::how_marks_second, N_("na ścianach pokazują, gdzie")},
    {TextKey::how_marks_third, N_("odbije się strzał.")},
    {TextKey::how_bonus_name, N_("Strzały bonusowe")},
    {TextKey::how_bonus_first, N_("Bonus liczy strzały, które")},
    {TextKey::how_bonus_second, N_("pokazują cały tor lotu")},
    {TextKey::how_bonus_third, N_("i miejsce lądowania kuli.")},
    {TextKey::how_special_name, N_("Kule specjalne")},
    {TextKey::how_special_first, N_("Lód, jajo, śpiąca i tęczowa")},
    {TextKey::how_special_second, N_("zmieniają się, gdy obok")},
    {TextKey::how_special_third, N_("wyląduje kula.")},
    {TextKey::how_reward_name, N_("Kule z nagrodą")},
    {TextKey::how_reward_first, N_("Cel, przenikanie i pytajnik")},
    {TextKey::how_reward_second, N_("dają specjalne strzały.")},
    {TextKey::how_reward_third, N_("Legenda opisuje każdą kulę.")},
    {TextKey::how_keys_name, N_("Klawiatura")},
    {TextKey::how_keys_first, N_("← → obracają armatę,")},
    {TextKey::how_keys_second, N_("z Shift dokładniej;")},
    {TextKey::how_keys_third, N_("↑, Enter lub spacja strzela.")},
    {TextKey::how_first_name, N_("Runda 1")},
    {TextKey::how_first_first, N_("Kule wiszą tuż nad linią:")},
    {TextKey::how_first_second, N_("strzał, który nic nie zbije,")},
    {TextKey::how_first_third, N_("może od razu przegrać rundę.")},
    {TextKey::how_to_play_offer, N_("Pierwsza gra? H – jak grać")},
    {TextKey::replay_paused, N_("Pauza")},
    // TRANSLATORS: the replay viewer's frame counter: the frame shown, then the frames recorded.
    {TextKey::replay_frame, N_("klatka %d z %d")},
    {TextKey::replay_end, N_("Koniec powtórki: Esc lub klik zamyka")},
    // TRANSLATORS: the round's number.
    {TextKey::replay_matches, N_("Powtórka zgodna z nagraniem: runda %d")},
    // TRANSLATORS: the frame after which the replayed game first differs from the recorded one.
    {TextKey::replay_differs, N_("Powtórka różni się od nagrania od klatki %d")},
    // TRANSLATORS: the web page's buttons, and its lines when there is no replay to save or one does not play.
    {TextKey::page_download, N_("Pobierz powtórkę")},
    {TextKey::page_open_replay, N_("Otwórz powtórkę")},
    {TextKey::page_open_pack, N_("Otwórz paczkę rund")},
    {TextKey::page_no_replay, N_("Nie ma jeszcze żadnej powtórki: zagraj rundę.")},
    // TRANSLATORS: the reason follows.
    {TextKey::page_bad_replay, N_("Ta powtórka się nie odtworzy: ")},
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

// The Polish text of the key, as the rules use it.
constexpr const char* text(TextKey key) { return texts[static_cast<std::size_t>(key)].pl; }

// The text of the key in `language`: its catalogue's translation, or the Polish text when the catalogue
// is missing or leaves it untranslated.
const char* text(TextKey key, const Language& language);

// The form of a plural message for the count `n` in `language`, as gettext's ngettext gives it; a
// language without it falls back to Polish.
const char* plural_text(const char* singular, const char* plural, unsigned long n, const Language& language);

}  // namespace bublarium
