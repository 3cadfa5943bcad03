// Every key the game keeps in the preference store, with its kind and who writes and reads it.
// The store holds single values only; whole records live in the save files.
#pragma once

#include <array>
#include <string_view>

namespace state::prefkey {

// string: character key of the chapter to play next ("momo_w_f", "ara", ...). Written by the
// story pages, Ara's chapter icon and the café's chapter balloon; read by the conversation player.
inline constexpr std::string_view kConvoChar = "convochar";
// int: number of that chapter (2 to 11). Same writers and reader.
inline constexpr std::string_view kConvoStory = "convostory";
// string: gallery picture just unlocked ("evan_ch8"). Written by the conversation player; read
// and then deleted by the gallery unlock.
inline constexpr std::string_view kGallery = "gallery";
// string: character whose Ara chapter waits ("evan"). Written by the conversation player; read
// by Ara's chapter icon, which deletes it when the chapter starts.
inline constexpr std::string_view kAra = "ara";
// int: Ara's chapters opened so far, one bit each (bit 0 her chapter 1 ... bit 7 her chapter 8).
// Written by the conversation player when one of her chapters opens; read by her chapter icon
// (which offers the earliest unread) and her story page.
inline constexpr std::string_view kAraRead = "araRead";
// string: the last moment the game was seen running, the 64-bit date-time as decimal text.
// Written by the time keeper and the exit dialog; read by the offline catch-ups.
inline constexpr std::string_view kSysString = "sysString";
// float: seconds left of the energy countdown. Written and read by the energy timer.
inline constexpr std::string_view kSysSecond = "sysSecond";
// string: the costume Ara wears ("costume1" the apron, "costume2", "costume3"). Written by the
// shop when a costume is put on; read by the shop when the café opens, which dresses her in it
// if the costume is still owned (else in the apron).
inline constexpr std::string_view kCostume = "costume";
// int 1 while the chat's auto-play is chosen, 0 when it is not. Written and read by the chat's
// auto-play toggle; it carries the choice from one chapter to the next.
inline constexpr std::string_view kChatAutoPlay = "chatAutoPlay";
// string "conv": the tutorial has passed Evan's introduction. Existence tested only.
inline constexpr std::string_view kProgress = "progress";

// int (always 1): the unlock banner and red dot of this food were already raised. Written and
// tested (existence only) by that food's unlock check.
inline constexpr std::array<std::string_view, 22> kFoodUnlocked = {
    "americano", "bananasplit", "brownsugartea", "cappucino",     "cheesecake",  "coffeelatte",
    "croissant", "cupcake",     "donut",         "estehtarik",    "frenchfries", "hotchocolate",
    "hotdog",    "kuecubit",    "lycheetea",     "matchalatte",   "pancake",     "sandwich",
    "taiyaki",   "v60",         "vietnamdrip",   "waffleicecream"};

}  // namespace state::prefkey
