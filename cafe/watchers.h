// The faces that show a part of the café model: each is told after every change of the part.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace cafe {

class Watchers {
  public:
    void add(std::function<void()> shown) { watchers_.push_back(std::move(shown)); }
    void tell() const {
        for (const auto& shown : watchers_)
            shown();
    }

  private:
    std::vector<std::function<void()>> watchers_;
};

}  // namespace cafe
