// Turns the story files of a character into the chapter objects of a conversation scene:
//   {"expand": "story", "with": {"story": "story/momo", "tag": "momo", "chapters": 10}}
// builds, for each language, chapters 1 to 10 of story/momo.<lang>.txt as objects named
// "chat_momo_<n>_<lang>" carrying the tag "momo". Each chapter object (template
// "chat_chapter") holds its conversation panel ("chat_panel") as its first child, and the
// panel holds the bubbles in reading order: "chat_bubble_<side>" for text and
// "chat_picture_<side>" for a picture, where side is the speaker's ("left", "right") or
// "narrator"; each bubble names the backdrop picture shown while it is the newest, and each
// chapter object carries its number, title and title-card portrait (ChapterInfo). Other
// parameters: "cast" (the cast file, default chat/cast.json), "object" (the
// chapter object's name: a pattern of ${tag}, ${n} and ${lang}, or one pattern per language),
// "languages" (default ["en", "id"]), "chosenBy" (a preference key that holds the chapter to
// play plus one, as the café stores it: only that chapter is built, its files still read and
// checked whole; every chapter when the key holds none of them). A story file path starting
// with "/" is absolute.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/fields.h"
#include "engine/scene_expanders.h"
#include "engine/services.h"
#include "story/cast_file.h"
#include "story/story_rules.h"
#include "story/story_text.h"

namespace story {

namespace {

using nlohmann::json;

std::string replaceAll(std::string s, const std::string& key, const std::string& value) {
    for (size_t at = s.find(key); at != std::string::npos; at = s.find(key, at + value.size()))
        s.replace(at, key.size(), value);
    return s;
}

std::string pathIn(const engine::ExpandContext& ctx, const std::string& file) {
    return !file.empty() && file[0] == '/' ? file : ctx.scenesDir + "/" + file;
}

struct Request {
    std::string story, tag, cast = "chat/cast.json", chosenBy;
    int chapters = 1;
    json object = "chat_${tag}_${n}_${lang}";
    std::vector<std::string> languages{"en", "id"};
};

Request readRequest(const json& with, const std::string& where) {
    Request r;
    try {
        r.story = with.at("story").get<std::string>();
        r.tag = with.at("tag").get<std::string>();
        r.chapters = with.value("chapters", 1);
        r.cast = with.value("cast", r.cast);
        r.chosenBy = with.value("chosenBy", r.chosenBy);
        if (with.contains("object")) r.object = with["object"];
        if (with.contains("languages"))
            r.languages = with["languages"].get<std::vector<std::string>>();
    } catch (const json::exception& e) {
        throw engine::SceneError(where + ": needs \"story\" and \"tag\" (" + e.what() + ")");
    }
    for (const auto& [k, v] : with.items())
        if (k != "story" && k != "tag" && k != "chapters" && k != "cast" && k != "object" &&
            k != "languages" && k != "chosenBy")
            throw engine::SceneError(where + ": unknown parameter '" + k + "'");
    return r;
}

std::string objectName(const Request& r, int n, const std::string& lang) {
    std::string pattern =
        r.object.is_object() ? r.object.value(lang, std::string()) : r.object.get<std::string>();
    pattern = replaceAll(pattern, "${tag}", r.tag);
    pattern = replaceAll(pattern, "${n}", std::to_string(n));
    return replaceAll(pattern, "${lang}", lang);
}

json bubbleObject(const Bubble& b, const CastFile& cast, const std::string& name) {
    const bool narrator = b.isNarrator();
    const std::string side = narrator ? "narrator" : cast.speakers.at(b.speaker).side;
    json with = {{"name", name},
                 {"speaker", b.speaker},
                 {"expression", b.expression},
                 {"speakerName", narrator ? "" : cast.speakers.at(b.speaker).name},
                 {"portrait", portraitPicture(b)},
                 {"backdrop", backdropPicture(b.backdrop)}};
    if (b.picture.empty()) {
        with["text"] = b.text;
        return {{"use", "chat_bubble_" + side}, {"with", with}};
    }
    with["picture"] = b.picture;
    return {{"use", "chat_picture_" + side}, {"with", with}};
}

json chapterObject(const Request& r, const Chapter& c, const CastFile& cast,
                   const std::string& lang) {
    const std::string name = objectName(r, c.number, lang);
    json bubbles = json::array();
    for (size_t i = 0; i < c.bubbles.size(); ++i)
        bubbles.push_back(bubbleObject(c.bubbles[i], cast, name + "_" + std::to_string(i + 1)));
    json panel = {
        {"use", "chat_panel"}, {"with", {{"name", name + "_panel"}}}, {"children", bubbles}};
    // The title card shows the story's own speaker, when the tag is one (Ara, a guest).
    const std::string portrait = cast.speakers.count(r.tag) ? "portrait_" + r.tag + "_happy" : "";
    return {{"use", "chat_chapter"},
            {"with",
             {{"name", name},
              {"tag", r.tag},
              {"lang", lang},
              {"n", c.number},
              {"title", c.title},
              {"portrait", portrait}}},
            {"children", json::array({panel})}};
}

// The one chapter the player chose, or 0 for all of them.
int chosenChapter(const Request& r, const engine::ExpandContext& ctx) {
    if (r.chosenBy.empty() || !ctx.prefs) return 0;
    const int n = ctx.prefs->getInt(r.chosenBy, 0) - 1;
    return n >= 1 && n <= r.chapters ? n : 0;
}

void throwFirst(const std::vector<std::string>& problems) {
    if (!problems.empty()) throw engine::SceneError(problems.front());
}

json expandStory(const json& with, const engine::ExpandContext& ctx) {
    const Request r = readRequest(with, ctx.file + ": expand 'story'");
    try {
        const CastFile cast = readCast(pathIn(ctx, r.cast), r.cast);
        std::vector<StoryFile> files;
        for (const auto& lang : r.languages) {
            const std::string name = r.story + "." + lang + ".txt";
            files.push_back(readStory(pathIn(ctx, name), name, cast.cast));
            throwFirst(chapterProblems(files.back(), r.chapters));
        }
        for (size_t i = 1; i < files.size(); ++i)
            throwFirst(pairProblems(files[0], files[i]));
        // The chapters not chosen stay data: building their bubbles costs time and memory at
        // every start of the scene.
        const int chosen = chosenChapter(r, ctx);
        json out = json::array();
        for (size_t i = 0; i < files.size(); ++i)
            for (const Chapter& c : files[i].chapters)
                if (chosen == 0 || c.number == chosen)
                    out.push_back(chapterObject(r, c, cast, r.languages[i]));
        return out;
    } catch (const StoryError& e) {
        throw engine::SceneError(e.what());
    }
}

}  // namespace

}  // namespace story

MARUBEL_SCENE_EXPANDER("story", story::expandStory)
