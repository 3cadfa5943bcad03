// Shows the game's version on its own label ("Version 1.0.0" / "Versi 1.0.0"): the word comes
// from the scene in both languages, the number from the build, so the about panel never tells
// an old number.
#pragma once

#include "state/label_words.h"

class VersionLabel : public LabelWords {
  public:
    void retranslate() override;
};
