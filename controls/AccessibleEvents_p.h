// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Private to the controls and their tests; the program never includes it.
//
// Where the controls' notices to assistive tools go. Qt passes them on only
// while a platform bridge listens (AT-SPI with a screen reader running),
// never on the offscreen platform, so tests plant a sink to hear them.

class QAccessibleEvent;

using TAccessibleSink = void (*)(QAccessibleEvent* event);
// Sends every notice to Sink instead of Qt (nullptr restores Qt).
void SetAccessibleSink(TAccessibleSink sink);
// The sink planted now (nullptr: Qt).
TAccessibleSink AccessibleSink();
