#pragma once

// What a window that paints its own picture shows, in the terms a screen
// reader needs: lists of names with one current name, and labelled texts.
// The window declares it (CWnd::SetAccessibleContent) with every picture,
// as a function that describes the picture; the framework calls it only
// while a screen reader listens or asks, exposes the description as the
// window's accessible children and announces a new current item (focus and
// selection).

#include <string>
#include <vector>

struct CAccessibleList {
    std::string name;        // what the list is, e.g. "Subdirectories"
    std::string description; // where it is, e.g. the directory whose names it lists
    std::vector<std::string> items;
    int current = -1; // index into items, -1 when none is current

    bool operator==(const CAccessibleList&) const = default;
};

struct CAccessibleText {
    std::string label; // empty: the text names itself
    std::string text;

    bool operator==(const CAccessibleText&) const = default;
};

struct CAccessibleContent {
    std::vector<CAccessibleList> lists;
    std::vector<CAccessibleText> texts;

    bool operator==(const CAccessibleContent&) const = default;
};
