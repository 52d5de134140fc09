#pragma once

#include "common/report/PageModel.h"

#include <gtest/gtest.h>

// The check every report passes: on every page, no text prints over (or
// touches) another text, across a rule, past the side or the bottom of its
// box, or off the sheet. Texts are measured as the painter prints them (the lines the layout
// broke them into, or one line), in their fonts.
//
//     EXPECT_TRUE(textsFit(pages));
::testing::AssertionResult textsFit(const PageModel &model);

// The texts the layout had to cut with "…", one "page N: text" per cut.
QStringList cutTexts(const PageModel &model);
