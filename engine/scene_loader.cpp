/*
 * Turns a JSON scene description into live objects in two passes. The first walks the object list
 * and creates every object and component, following includes, templates and expanders back into
 * the same build step until only plain objects remain. Component fields are set aside meanwhile
 * and read in the second pass, so a field can name an object that is created later in the file.
 * Templates gather in one table shared by all files of the load, which makes reading order matter:
 * a template must be read before the object that uses it.
 */
#include "engine/scene_loader.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/game.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "engine/scene_expanders.h"
#include "engine/widgets.h"

namespace engine {

using nlohmann::json;

namespace {

// The body is kept with its "${...}" marks unfilled, since each use fills them with different
// values. The file is the one that defined the template, so that messages about the expanded
// object name it.
struct Template {
    std::string file;
    json params;
    json object;
};

// What the first pass leaves for the second: every component with its fields.
struct PendingFields {
    // Points into the scene being built, so the entry is usable only while that scene lives.
    Component* component;
    // The component's whole JSON entry, "type" included. It is a copy because the document it came
    // from is gone by the second pass.
    json fields;
    std::string where;
};

// A key missing here is refused by buildObject, so a new object property has to be added here as
// well as read there. "comment" is accepted and ignored.
const std::set<std::string> kObjectKeys = {
    "name",  "tag",      "active", "layer",      "order",    "preparedAhead", "position",
    "scale", "rotation", "rect",   "components", "children", "comment"};

std::string substitute(const std::string& text, const json& params, const std::string& where);

// Returns a copy of the node with parameters filled into its text values at any depth. Object keys
// are copied as they are, and numbers, booleans and null pass through unchanged.
json substituteAll(const json& node, const json& params, const std::string& where) {
    if (node.is_string()) {
        const std::string& s = node.get_ref<const std::string&>();
        // A text that is one mark and nothing else takes the parameter's JSON value with its type:
        // with x = 5, "${x}" becomes the number 5, not the text "5". The search from position 2
        // keeps "${a}${b}" out, which also starts and ends like a single mark but has to be joined
        // as text.
        if (s.size() > 3 && s.rfind("${", 0) == 0 && s.back() == '}' &&
            s.find("${", 2) == std::string::npos) {
            std::string key = s.substr(2, s.size() - 3);
            if (!params.contains(key)) throw SceneError(where + ": no parameter '" + key + "'");
            return params[key];
        }
        return substitute(s, params, where);
    }
    if (node.is_array()) {
        json out = json::array();
        for (const auto& e : node)
            out.push_back(substituteAll(e, params, where));
        return out;
    }
    if (node.is_object()) {
        json out = json::object();
        for (const auto& [k, v] : node.items())
            out[k] = substituteAll(v, params, where);
        return out;
    }
    return node;
}

// Fills marks inside a longer text: "card_${n}" with n = 3 gives "card_3". Scanning goes on after
// the closing brace in the source text, so a "${" that arrives inside a parameter's value is not
// filled in again.
std::string substitute(const std::string& text, const json& params, const std::string& where) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        size_t start = text.find("${", i);
        if (start == std::string::npos) {
            out += text.substr(i);
            break;
        }
        size_t end = text.find('}', start);
        if (end == std::string::npos)
            throw SceneError(where + ": unclosed \"${\" in \"" + text + "\"");
        out += text.substr(i, start - i);
        std::string key = text.substr(start + 2, end - start - 2);
        if (!params.contains(key)) throw SceneError(where + ": no parameter '" + key + "'");
        const json& v = params[key];
        // A text goes in bare, because dump() would put quotes around it; other kinds go in as
        // their JSON text.
        out += v.is_string() ? v.get<std::string>() : v.dump();
        i = end + 1;
    }
    return out;
}

// Anchors are fractions with x counted from the left and y from the bottom, so "topLeft" is {0,
// 1}.
Vec2 anchorNamed(const std::string& name, const std::string& where) {
    static const std::map<std::string, Vec2> kAnchors = {
        {"center", {0.5f, 0.5f}}, {"top", {0.5f, 1}},     {"bottom", {0.5f, 0}},
        {"left", {0, 0.5f}},      {"right", {1, 0.5f}},   {"topLeft", {0, 1}},
        {"topRight", {1, 1}},     {"bottomLeft", {0, 0}}, {"bottomRight", {1, 0}}};
    auto it = kAnchors.find(name);
    if (it == kAnchors.end()) throw SceneError(where + ": unknown anchor \"" + name + "\"");
    return it->second;
}

// A rect comes in three forms, tried in this order: "fill" stretches over the parent with margins,
// "size" places a box of fixed size at one anchor point, and otherwise the raw anchors and offsets
// are taken as written.
void readRect(RectTransform& r, const json& j, const std::string& where) {
    if (!j.is_object()) throw SceneError(where + ": rect must be an object");
    if (j.contains("fill")) {
        // "fill": true is short for four zero margins.
        json f = j["fill"].is_boolean() ? json::array({0, 0, 0, 0}) : j["fill"];
        if (!f.is_array() || f.size() != 4)
            throw SceneError(where + ": rect fill must be [left, bottom, right, top]");
        r.anchorMin = {0, 0};
        r.anchorMax = {1, 1};
        r.offsetMin = {f[0].get<float>(), f[1].get<float>()};
        // Margins are written as inward distances, but the right and top offsets count outward
        // from the far corner, hence the minus signs: [10, 20, 30, 40] gives offsetMin {10, 20}
        // and offsetMax {-30, -40}.
        r.offsetMax = {-f[2].get<float>(), -f[3].get<float>()};
    } else if (j.contains("size")) {
        Vec2 anchor =
            j.contains("anchor")
                ? (j["anchor"].is_string() ? anchorNamed(j["anchor"].get<std::string>(), where)
                                           : jsonVec2(j["anchor"], where + ": rect anchor"))
                : Vec2{0.5f, 0.5f};
        Vec2 pos = j.contains("pos") ? jsonVec2(j["pos"], where + ": rect pos") : Vec2{0, 0};
        Vec2 size = jsonVec2(j["size"], where + ": rect size");
        // Without its own pivot the box takes the anchor's, so one anchored "topLeft" is placed by
        // its own top left corner.
        Vec2 pivot = j.contains("pivot") ? jsonVec2(j["pivot"], where + ": rect pivot") : anchor;
        r.anchorMin = r.anchorMax = anchor;
        r.pivot = pivot;
        // pos is where the pivot lies relative to the anchor. Size {100, 40} with pivot {0.5, 0.5}
        // and pos {10, 0} gives offsetMin {-40, -20} and offsetMax {60, 20}.
        r.offsetMin = {pos.x - size.x * pivot.x, pos.y - size.y * pivot.y};
        r.offsetMax = {r.offsetMin.x + size.x, r.offsetMin.y + size.y};
    } else {
        // A key left out keeps the value the rect already has.
        if (j.contains("anchorMin")) r.anchorMin = jsonVec2(j["anchorMin"], where + ": anchorMin");
        if (j.contains("anchorMax")) r.anchorMax = jsonVec2(j["anchorMax"], where + ": anchorMax");
        if (j.contains("offsetMin")) r.offsetMin = jsonVec2(j["offsetMin"], where + ": offsetMin");
        if (j.contains("offsetMax")) r.offsetMax = jsonVec2(j["offsetMax"], where + ": offsetMax");
    }
    // Applies to all three forms; for "size" it sets the same pivot again.
    if (j.contains("pivot")) r.pivot = jsonVec2(j["pivot"], where + ": rect pivot");
    for (const auto& [k, v] : j.items())
        if (k != "fill" && k != "size" && k != "anchor" && k != "pos" && k != "pivot" &&
            k != "anchorMin" && k != "anchorMax" && k != "offsetMin" && k != "offsetMax")
            throw SceneError(where + ": unknown rect key '" + k + "'");
}

// Serves one scene load. loadFile has to finish before readAllFields is called, because the
// pending list is complete only then.
class Loader {
  public:
    Loader(Game& game, Scene& scene, std::string dir)
        : game_(game), scene_(scene), dir_(std::move(dir)) {}

    // Builds the file's objects under `parent`, or as top objects when it is null. Values in
    // `params` win over the file's own defaults. Templates read here stay in the shared table
    // after the return, so objects built later can use them too.
    void loadFile(const std::string& file, const json& params, GameObject* parent, int depth) {
        // Stops a file that includes itself from recursing forever. The depth also grows with each
        // template and expander passed on the way, not with files alone.
        if (depth > 16) throw SceneError(file + ": includes nest too deep");
        json doc = readJson(file);
        // A file's own "params" are defaults for the parameters it is loaded with; they fill
        // in its objects (templates keep their own parameters).
        json merged = doc.value("params", json::object());
        for (const auto& [k, v] : params.items())
            merged[k] = v;
        // Runs before any object is built, so it also reaches the "with" values of template uses,
        // and a file can hand its own parameters on to a template. When there are no parameters at
        // all the step is skipped and a "${x}" stays as plain text.
        if (!merged.empty() && doc.contains("objects"))
            doc["objects"] = substituteAll(doc["objects"], merged, file);
        for (const auto& [k, v] : doc.items())
            if (k != "include" && k != "templates" && k != "objects" && k != "params" &&
                k != "comment")
                throw SceneError(file + ": unknown key '" + k + "'");
        // Included templates are read before the file's own, so a template defined here replaces
        // an included one of the same name.
        if (doc.contains("include"))
            for (const auto& inc : doc["include"])
                loadTemplates(inc.get<std::string>(), depth + 1);
        readTemplates(file, doc);
        if (doc.contains("objects")) {
            if (!doc["objects"].is_array()) throw SceneError(file + ": objects must be a list");
            for (const auto& o : doc["objects"])
                build(file, o, parent, depth);
        }
    }

    // The second pass, in the order the components were created. Names are looked up in the
    // finished scene, and pictures are checked after readFields because that is what sets their
    // names.
    void readAllFields() {
        for (auto& p : pending_) {
            FieldReader reader(
                p.fields, p.where, [this](const std::string& n) { return scene_.findPath(n); },
                &p.component->gameObject());
            p.component->readFields(reader);
            reader.finish();
            checkPictures(*p.component, p.where);
        }
    }

  private:
    json readJson(const std::string& file) {
        std::ifstream in(dir_ + "/" + file);
        if (!in) throw SceneError(file + ": cannot open scene file");
        // With exceptions switched off, bad JSON comes back as a discarded value, which the next
        // check turns into a message naming the file.
        json doc = json::parse(in, nullptr, false);
        if (doc.is_discarded())
            throw SceneError(file + ": not valid JSON (check commas, quotes and brackets)");
        if (!doc.is_object()) throw SceneError(file + ": a scene file is a JSON object");
        return doc;
    }

    // Takes only the templates of a file and of the files it includes; objects listed in it are
    // not built. The nested includes come first, so the including file's definition wins over
    // theirs.
    void loadTemplates(const std::string& file, int depth) {
        if (depth > 16) throw SceneError(file + ": includes nest too deep");
        json doc = readJson(file);
        if (doc.contains("include"))
            for (const auto& inc : doc["include"])
                loadTemplates(inc.get<std::string>(), depth + 1);
        readTemplates(file, doc);
    }

    void readTemplates(const std::string& file, const json& doc) {
        if (!doc.contains("templates")) return;
        for (const auto& [name, t] : doc["templates"].items()) {
            if (!t.is_object() || !t.contains("object"))
                throw SceneError(file + ": template '" + name +
                                 "': needs {\"params\": {...}, \"object\": {...}}");
            templates_[name] = {file, t.value("params", json::object()), t["object"]};
        }
    }

    // Decides which kind of entry this is. Whatever an include, a use or an expander yields is
    // built under the same parent, in the entry's place among its siblings.
    void build(const std::string& file, const json& o, GameObject* parent, int depth) {
        if (!o.is_object())
            throw SceneError(file + ": an object must be a JSON object, not " + o.dump());
        if (o.contains("include")) {
            loadFile(o["include"].get<std::string>(), o.value("with", json::object()), parent,
                     depth + 1);
            return;
        }
        if (o.contains("use")) {
            expand(file, o, parent, depth);
            return;
        }
        if (o.contains("expand")) {
            expandData(file, o, parent, depth);
            return;
        }
        buildObject(file, o, parent, depth);
    }

    // {"expand": NAME, "with": {...}}: the registered expander writes the objects.
    void expandData(const std::string& file, const json& o, GameObject* parent, int depth) {
        if (!o["expand"].is_string()) throw SceneError(file + ": \"expand\" names an expander");
        const std::string name = o["expand"].get<std::string>();
        for (const auto& [k, v] : o.items())
            if (k != "expand" && k != "with" && k != "comment")
                throw SceneError(file + ": expand '" + name + "': unknown key '" + k + "'");
        const SceneExpander* expander = SceneExpanders::all().find(name);
        if (!expander) throw SceneError(file + ": unknown expander '" + name + "'");
        json objects = (*expander)(o.value("with", json::object()),
                                   ExpandContext{dir_, file, &game_.services().prefs});
        if (!objects.is_array())
            throw SceneError(file + ": expander '" + name + "' gave no list of objects");
        // Each result goes through build again, so an expander may return template uses and
        // includes as well as plain objects.
        for (const auto& e : objects)
            build(file, e, parent, depth + 1);
    }

    // Builds one object for each set in "for", or a single one without it. Parameters are layered:
    // template defaults, then "with", then the set. Defaults {x: 0, y: 0} with {y: 5} and sets {x:
    // 1} and {x: 2} give two objects, at (1, 5) and (2, 5).
    void expand(const std::string& file, const json& o, GameObject* parent, int depth) {
        // Ends a template that uses itself. The count starts from the depth of the file holding
        // the use, which is why this limit lies above the one for files.
        if (depth > 32) throw SceneError(file + ": templates nest too deep");
        std::string name = o["use"].get<std::string>();
        auto it = templates_.find(name);
        if (it == templates_.end()) throw SceneError(file + ": unknown template '" + name + "'");
        std::vector<json> sets;
        if (o.contains("for")) {
            for (const auto& s : o["for"])
                sets.push_back(s);
        } else {
            sets.push_back(json::object());
        }
        const json with = o.value("with", json::object());
        for (const auto& set : sets) {
            json params = it->second.params;
            for (const auto& [k, v] : with.items())
                params[k] = v;
            for (const auto& [k, v] : set.items())
                params[k] = v;
            std::string where = file + ": template '" + name + "'";
            json obj = substituteAll(it->second.object, params, where);
            // Other keys written beside "use" replace the template's top-level keys whole: a
            // "components" list here takes the place of the template's list and is not merged with
            // it.
            for (const auto& [k, v] : o.items())
                if (k != "use" && k != "with" && k != "for") obj[k] = v;
            build(it->second.file, obj, parent, depth + 1);
        }
    }

    // Creates the object first, then sets its properties, components and children, since the
    // children need it as their parent. Only the properties sit inside the try: components and
    // children build their own messages, which would otherwise gain a prefix from every ancestor.
    void buildObject(const std::string& file, const json& o, GameObject* parent, int depth) {
        if (!o.contains("name") || !o["name"].is_string())
            throw SceneError(file + ": an object without a name: " + o.dump().substr(0, 80));
        std::string where = file + ": object '" + o["name"].get<std::string>() + "'";
        for (const auto& [k, v] : o.items())
            if (!kObjectKeys.count(k)) throw SceneError(where + ": unknown key '" + k + "'");
        GameObject& obj = scene_.createObject(o["name"].get<std::string>(), parent);
        try {
            if (o.contains("tag")) obj.setTag(o["tag"].get<std::string>());
            if (o.contains("active")) obj.setActive(o["active"].get<bool>());
            if (o.contains("layer")) obj.setLayer(o["layer"].get<std::string>());
            if (o.contains("order")) {
                if (!o["order"].is_number_integer())
                    throw SceneError("order must be a whole number");
                obj.setOrder(o["order"].get<int>());
            }
            if (o.contains("preparedAhead")) {
                if (!o["preparedAhead"].is_boolean())
                    throw SceneError("preparedAhead must be true or false");
                if (parent) throw SceneError("only a scene's top object is prepared ahead");
                obj.setPreparedAhead(o["preparedAhead"].get<bool>());
            }
            if (o.contains("position")) obj.setLocalPosition(jsonVec3(o["position"], "position"));
            if (o.contains("scale")) {
                const json& s = o["scale"];
                // One number scales x and y alike and leaves z at 1, so 2 gives {2, 2, 1}.
                obj.setLocalScale(s.is_number() ? Vec3{s.get<float>(), s.get<float>(), 1}
                                                : jsonVec3(s, "scale"));
                // A list of two numbers says nothing about z, so it is set to 1 here as in the
                // single-number form.
                if (s.is_array() && s.size() == 2)
                    obj.setLocalScale({obj.localScale().x, obj.localScale().y, 1});
            }
            if (o.contains("rotation")) {
                if (!o["rotation"].is_number()) throw SceneError("rotation must be a number");
                obj.setRotation(o["rotation"].get<float>());
            }
            if (o.contains("rect")) readRect(obj.makeRect(), o["rect"], "rect");
        } catch (const SceneError& e) {
            throw SceneError(where + ": " + e.what());
        } catch (const json::exception& e) {
            throw SceneError(where + ": " + e.what());
        }
        if (o.contains("components")) addComponents(where, o["components"], obj);
        if (o.contains("children")) {
            if (!o["children"].is_array()) throw SceneError(where + ": children must be a list");
            for (const auto& c : o["children"])
                build(file, c, &obj, depth);
        }
    }

    // Creates the components in list order and adds each to both its object and the scene, but
    // only queues its fields for readAllFields.
    void addComponents(const std::string& where, const json& list, GameObject& obj) {
        if (!list.is_array()) throw SceneError(where + ": components must be a list");
        for (const auto& c : list) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                throw SceneError(where + ": a component needs a \"type\"");
            std::string type = c["type"].get<std::string>();
            const ComponentType* t = ComponentRegistry::types().find(type);
            if (!t) throw SceneError(where + ": unknown component '" + type + "'");
            Component& comp = obj.addComponent(t->create());
            scene_.addComponent(comp);
            pending_.push_back({&comp, c, where + ": " + type});
        }
    }

    // A component type with a picture field is covered only if it has a case here, so a new one
    // needs its own line.
    void checkPictures(const Component& c, const std::string& where) {
        auto& catalog = game_.pictures();
        auto& log = game_.services().log;
        if (auto* i = dynamic_cast<const Image*>(&c)) catalog.check(i->picture, where, log);
        if (auto* s = dynamic_cast<const Sprite*>(&c)) catalog.check(s->picture, where, log);
        if (auto* s = dynamic_cast<const Slider*>(&c)) {
            catalog.check(s->fillPicture, where, log);
            catalog.check(s->backgroundPicture, where, log);
            catalog.check(s->knobPicture, where, log);
        }
    }

    Game& game_;
    Scene& scene_;
    std::string dir_;
    // One namespace for the whole load: a later definition of a name replaces the earlier one for
    // the uses that follow.
    std::map<std::string, Template> templates_;
    std::vector<PendingFields> pending_;
};

}  // namespace

// The scene is returned only when both passes succeed. On an error the exception leaves this
// function and the unique_ptr destroys the half-built scene.
std::unique_ptr<Scene> loadScene(Game& game, const SceneSource& source,
                                 const std::string& scenesDir) {
    auto scene = std::make_unique<Scene>(game, source.name);
    Loader loader(game, *scene, scenesDir);
    try {
        loader.loadFile(source.file, source.params, nullptr, 0);
        loader.readAllFields();
    } catch (const json::exception& e) {
        // Catches JSON type errors raised outside an object's properties, such as an include name
        // that is not a text. The message names the scene's main file, even when the value stood
        // in an included one.
        throw SceneError(source.file + ": " + e.what());
    }
    return scene;
}

}  // namespace engine
