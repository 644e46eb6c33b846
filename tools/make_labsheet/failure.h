#pragma once

#include <QString>
#include <stdexcept>

// Gives up on the pages, saying why: the generator writes nothing it cannot
// stand behind, and main reports the reason and fails.
[[noreturn]] inline void fail(const QString &why)
{
    throw std::runtime_error(why.toStdString());
}
