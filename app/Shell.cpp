/*
 * Defines the one ShellState that the whole program shares.
 */
#include "app/Shell.h"

ShellState Shell;
