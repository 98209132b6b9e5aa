#pragma once

#include <initializer_list>
#include <vector>

#include "console/screen.hpp"

namespace vantaris {

// Passes what the screen does on to several listeners, in order; null ones
// are left out.
class ScreenFanOut : public ScreenListener {
public:
    ScreenFanOut(std::initializer_list<ScreenListener*> listeners) {
        for (ScreenListener* listener : listeners) {
            if (listener) listeners_.push_back(listener);
        }
    }

    void written(int column, char ch) override {
        for (ScreenListener* listener : listeners_) listener->written(column, ch);
    }
    void lineEnded() override {
        for (ScreenListener* listener : listeners_) listener->lineEnded();
    }
    void rowChanged() override {
        for (ScreenListener* listener : listeners_) listener->rowChanged();
    }

private:
    std::vector<ScreenListener*> listeners_;
};

}  // namespace vantaris
