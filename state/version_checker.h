// The version wipe. The first start of this version finds no marker file, so it erases every
// save file and preference key left from before and writes the marker; later starts find the
// marker and keep everything. It must run before any component reads the save store, so the
// first scene lists it before every other component.
#pragma once

#include <string_view>

#include "engine/component.h"

namespace state {
inline constexpr std::string_view kVersionMarker = "/versioncheck10";
}

// The class name is the one scenes use.
class versionchecker : public engine::Component {
  public:
    void onCreate() override { deletedata(); }
    void deletedata();
};
