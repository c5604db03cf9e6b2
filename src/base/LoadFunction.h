#pragma once

// The interface of an actor that loads over several frames.
class LoadFunction {
public:
    virtual ~LoadFunction() = default;
    virtual bool isLoadEnd() { return true; }
    // A second gate before the load counts as ended; open unless a loader closes it.
    virtual bool isAnotherLoadEnded() { return true; }
};
