/*
 * Registers the eight story page components, each with the same three operations inherited from
 * StoryPage. The casts turn pointers to StoryPage members into pointers to members of the page's
 * own class, and also select the signature, with AccessStory taking an int.
 */
#include "story/canvas_pages.h"

#include "engine/registry.h"

// Each page type binds the page's operations under its own name.
#define MARUBEL_STORY_PAGE(T)                                                               \
    MARUBEL_COMPONENT(                                                                      \
        T, t.op("initializegameobject",                                                     \
                static_cast<void (T::*)()>(&StoryPage::initializegameobject));              \
        t.op("translatechapter", static_cast<void (T::*)()>(&StoryPage::translatechapter)); \
        t.op("AccessStory", static_cast<void (T::*)(int)>(&StoryPage::AccessStory));)

// A new page class needs its own line here as well as its declaration in the header.
MARUBEL_STORY_PAGE(CanvasEvanScript);
MARUBEL_STORY_PAGE(CanvasMomoScript);
MARUBEL_STORY_PAGE(CanvasYukoScript);
MARUBEL_STORY_PAGE(CanvasUdinScript);
MARUBEL_STORY_PAGE(CanvasDonaScript);
MARUBEL_STORY_PAGE(CanvasStefanScript);
MARUBEL_STORY_PAGE(CanvasTaniaScript);
MARUBEL_STORY_PAGE(CanvasAlanScript);
