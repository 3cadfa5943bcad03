/*
 * Walks the scene's components, picks those that are Retranslatable and has each one that lies
 * under a given panel, or on the panel itself, rewrite its text.
 */
#include "kitchen/kitchen_words.h"

#include "state/label_words.h"

namespace kitchen {

namespace {

bool under(const engine::GameObject* o, const engine::GameObject* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

}  // namespace

void translatePanelWords(const engine::Scene& scene,
                         std::initializer_list<const engine::GameObject*> roots) {
    for (engine::Component* c : scene.components()) {
        auto* words = dynamic_cast<state::Retranslatable*>(c);
        if (!words) continue;
        for (const engine::GameObject* root : roots)
            if (root && under(&c->gameObject(), root)) {
                words->retranslate();
                // Nested roots must not retranslate one component twice.
                break;
            }
    }
}

}  // namespace kitchen
