#pragma once

#include <span>

// What the file list answers to, for the keys' help: the list control's
// own keys and the notifications the view takes.
struct FileViewInput {
    const char* input;
    const char* help;
};

std::span<const FileViewInput> FileViewInputs();
