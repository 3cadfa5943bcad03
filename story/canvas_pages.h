// The eight story pages, one component per character, each on its page panel ("canvas_evan" ...
// "canvas_alan"), where the café's options panel reaches them to re-title them.
#pragma once

#include "story/story_page.h"

class CanvasEvanScript : public StoryPage {
  public:
    CanvasEvanScript() : StoryPage({4, "evan", "evan_w_f"}) {}
};
class CanvasMomoScript : public StoryPage {
  public:
    CanvasMomoScript() : StoryPage({5, "momo", "momo_w_f"}) {}
};
class CanvasYukoScript : public StoryPage {
  public:
    CanvasYukoScript() : StoryPage({6, "yuko", "yuko_w_f"}) {}
};
class CanvasUdinScript : public StoryPage {
  public:
    CanvasUdinScript() : StoryPage({7, "udin", "udin_w_f"}) {}
};
class CanvasDonaScript : public StoryPage {
  public:
    CanvasDonaScript() : StoryPage({8, "dona", "dona_w_f"}) {}
};
class CanvasStefanScript : public StoryPage {
  public:
    CanvasStefanScript() : StoryPage({9, "stefan", "stefan_w_f"}) {}
};
class CanvasTaniaScript : public StoryPage {
  public:
    CanvasTaniaScript() : StoryPage({10, "tania", "tania_w_f"}) {}
};
class CanvasAlanScript : public StoryPage {
  public:
    CanvasAlanScript() : StoryPage({11, "alan", "alan_w_f"}) {}
};
