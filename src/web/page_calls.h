#pragma once

#include <cstddef>
#include <optional>
#include <string>

// What the page's script does for the host. Each of these is defined in `page/calls.js`.

extern "C" {
void tarsel_picture(int id, const char* file, double offset, double size, double x, double y, double w,
                    double h, int opaque);
void tarsel_text(int index, const char* words, double size, int colour, int align, int bold, int italic);
/// Draws `count` commands of `commandFields` numbers each. Returns 0 when pictures are still on their way
/// and nothing has been shown yet: the page then calls `tarsel_pictures_came` and the drawing is sent again.
/// Once something has, the page shows a drawing as its pictures come.
int tarsel_draw(const double* commands, int count);
void tarsel_hand(int hand);
void tarsel_sound(int what, const char* name);
int tarsel_online();
void tarsel_keep_awake(int awake);
void tarsel_quit();
void tarsel_open(const char* link);
void tarsel_log(int error, const char* line);
void tarsel_room_chosen(int number);
/// The game has gone on to another of its pages: a label of `App::page`.
void tarsel_page(const char* label);
void tarsel_need_art(const char* group);
/// A finger is down within these library symbols, apart by spaces, the innermost first; a tap there brings up
/// the library symbols `shows`, if the game can tell; and it may show these `count` pictures next, by their
/// numbers, the likeliest first.
void tarsel_pressed(const char* symbols, const char* shows, const int* pictures, int count);
/// Each answers with a status character, then what it has to say: '+' and the text, '-' for nothing, or
/// '!' and why it failed. The answer is the caller's to free.
char* tarsel_store_get(const char* key);
char* tarsel_store_set(const char* key, const char* text);
char* tarsel_store_set_aside(const char* key);
}

namespace tarsel::page {

/// How many numbers `tarsel_draw` takes for each command.
inline constexpr int commandFields = 18;

/// An answer of the page's storage.
struct Answer {
    bool ok = false;
    std::optional<std::string> text;  ///< What was asked for, if there is any.
    std::string why;                  ///< Of a failure.
};

/// Takes over an answer of the `tarsel_store_` calls.
Answer answer(char* raw);

}  // namespace tarsel::page
