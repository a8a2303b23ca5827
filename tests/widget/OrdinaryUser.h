#pragma once
#include <grp.h>
#include <unistd.h>

// For a QProcess child modifier: where the tests run as the superuser, who may write anywhere,
// the child runs as an ordinary user, so that a folder's permissions mean what they mean for a
// pupil. A child that cannot drop its rights ends at once with exit code 3.
inline void becomeOrdinaryUser()
{
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
}
