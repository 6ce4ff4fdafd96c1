// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an error box says about a failure that ended a command: the message
// the store or the file layer wrote, or, when the memory ran out, a sentence
// in the user's language instead of the library's "std::bad_alloc".

#include <QString>

#include <exception>

QString FailureText(const std::exception& error);
// True for the errors of memory running out (std::bad_alloc, and a
// std::length_error, a request larger than any allocator serves).
bool IsOutOfMemory(const std::exception& error);
