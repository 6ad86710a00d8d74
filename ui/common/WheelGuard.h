#pragma once

// A turn of the mouse wheel over a spin box, a date or time field or a choice list changes it only while it has the
// keyboard focus. Without the focus the turn scrolls the page under the pointer, as the user meant: many of these
// fields write to the instrument the moment they change, and a page scrolled past them must not rewrite a setting.
// Installed once for the whole program (further calls do nothing).
void InstallWheelGuard();
