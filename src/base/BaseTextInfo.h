#pragma once

#include "base/Actor.h"
#include "lib/WriteSaveData.h"

#include <string>

// A label: a number or a short text it shows, and the first-frame draw of its initial value
// ("InitLabelInfo"). The integer given to updateInfo is usually an amount to add to a stored
// value; 0 asks for the current value to be shown.
class BaseTextInfo : public Actor, public lib::WriteSaveData {
public:
    // What a label draws.
    enum DATA_KIND {
        DATA_KIND_NUM = 1,
        DATA_KIND_STRING = 2,
    };

    static constexpr const char* CONFIRM_INIT_LABEL = "InitLabelInfo";

    bool init() override;

    virtual void updateInfo(int value) = 0;
    virtual void updateInfo(const std::string& text) = 0;

    void setNumData(int value) { numData_ = value; }
    int getNumData() const { return numData_; }
    void setStringData(const std::string& text) { stringData_ = text; }
    const std::string& getStringData() const { return stringData_; }

    // What the first frame draws: updateInfo(0) for a number, updateInfo("Init") for a string.
    // A label left at 0 draws nothing until a screen calls updateInfo.
    void playInitUpdate(int kind) { initKind_ = kind; }
    int getInitKind() const { return initKind_; }

private:
    void updateInitLabel(float seconds);

    int numData_ = 0;
    std::string stringData_;
    int initKind_ = 0;
};
