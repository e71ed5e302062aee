#pragma once

#include <span>

#include "platform/core/CString.h"

// The letters of the command menu: what each one does when the command
// pane is the active pane. The pane dispatches from this table and the
// keys' help window lists it, so that the two cannot part.
//
// A command either sends its menu command to the document window, or,
// where Skylark does not do what the menu names, answers in the status bar.
enum class CommandKind {
    Command,  // sends nCommand
    ReadOnly, // a command that would write to the disk
    NotYet,   // a command Skylark does not have yet
};

struct CommandKey {
    char letter;      // upper case; the lower-case letter does the same
    const char* name; // as the menu shows it
    CommandKind kind;
    UINT nCommand;    // for CommandKind::Command
    const char* help; // what it does, for the keys' help
};

// Every letter of the menu that answers, in alphabetical order.
std::span<const CommandKey> CommandKeys();

// The entry of a typed character (either case); null when no command has it.
const CommandKey* FindCommandKey(UINT nChar);

// What the status bar says for a key that sends no command: a command
// that would write or that does not exist yet, or a character no command has.
CString CommandAnswer(const CommandKey& key);
CString NoCommandAnswer(UINT nChar);

// The status bar's prompt while the command pane waits for one key.
extern const char* const kCommandPrompt;
