// Ara's chapter icon in the café. Once a guest's epilogue has been opened, Ara has a chapter of
// her own about that guest; ten seconds after the café starts the icon shows when one of them
// has not been read yet, and its tap plays the earliest such chapter (so two epilogues read
// before the icon is used lose nothing). The preference key "ara", which the conversation
// player leaves after an epilogue, counts as that guest's epilogue and is used up as the
// chapter starts.
#pragma once

#include <string>

#include "engine/component.h"

class catara : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void startConv();

    engine::GameObject* cat = nullptr;  // the icon
    engine::GameObject* mainCamera = nullptr;
    int stories = 0;  // Ara's chapter to play
    std::string a;    // the character read from "ara"

  private:
    void offer();
    // Ara's earliest chapter not read yet whose guest's epilogue has been opened, or 0.
    int waitingChapter() const;
};
