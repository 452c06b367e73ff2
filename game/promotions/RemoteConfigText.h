#pragma once
// The remote configuration's text and the reads its grammar allows. A value entry is its key text,
// the value and its end marker; the value starts after the FIRST occurrence of the key text anywhere
// in the file (a missing key counts as position -1) and ends at the first end marker after that.
// Every failing read throws RemoteConfigError, which ends the reading run at that step.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class RemoteConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RemoteConfigText {
public:
    // Bytes that are not UTF-8 become U+FFFD, as a UTF-8 text reader would show them.
    explicit RemoteConfigText(std::string_view bytes);

    const std::string& text() const { return text_; }
    bool contains(std::string_view flag) const { return text_.find(flag) != std::string::npos; }

    std::string value(std::string_view key, std::string_view endMarker) const;
    int integer(std::string_view key, std::string_view endMarker) const;
    // A value whose end marker is looked for from another entry's value start onwards.
    std::string valueEndingAfter(std::string_view key, std::string_view endMarker, std::string_view anchorKey) const;
    // Where the value of the key starts (its first occurrence, or -1, plus the key's length).
    long valueStart(std::string_view key) const;

private:
    std::string slice(long start, std::string_view endMarker, long searchFrom) const;
    std::string text_;
};

// The platform's integer parsing: optional white space around, an optional sign, decimal digits,
// within 32 bits.
int parseConfigInt(std::string_view text);
// A list of 9-digit ids written one after another: cut every 9 characters, each piece an integer.
std::vector<int> parseIdList(std::string_view text);
// "vrood" 1 ... "follow" 9; any other word 1.
int buttonVariant(std::string_view word);
// The decimal digits of a slot number inside an indexed key ("picads" 2 "=").
std::string slotKey(std::string_view prefix, int slot, std::string_view suffix = "=");
