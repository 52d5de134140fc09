#pragma once

#include "personnel/CodeTableScreen.h"

// The code table of religions.
class TRef_Religion : public CodeTableScreen
{
    Q_OBJECT
public:
    explicit TRef_Religion(Shared &shared, QWidget *parent = nullptr);
};
