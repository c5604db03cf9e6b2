#pragma once

#include <map>
#include <string>

// A small table of named "finished" flags carried by every actor. "ConfirmLoad" carries the load
// handshake with the scene; labels use "InitLabelInfo" for their first draw.
class ConfirmFunction {
public:
    virtual ~ConfirmFunction() = default;

    // Adds the key with its flag down; a key already present keeps its flag.
    void addConfirm(const std::string& key) { confirms_.try_emplace(key, false); }
    // Whether the key is present; never adds it.
    bool isAddConfirm(const std::string& key) const { return confirms_.count(key) != 0; }
    // Raises the flag, adding the key when absent.
    void finishConfirm(const std::string& key) { confirms_[key] = true; }
    // Lowers the flag, adding the key when absent.
    void resetConfirm(const std::string& key) { confirms_[key] = false; }
    // The flag; an absent key is added with its flag down and reads false.
    bool isConfirmEnd(const std::string& key) { return confirms_[key]; }
    void resetAllConfirm() {
        for (auto& entry : confirms_) {
            entry.second = false;
        }
    }

private:
    std::map<std::string, bool> confirms_;
};
