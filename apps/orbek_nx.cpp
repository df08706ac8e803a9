#include "edition.h"
#include "program.h"

int main(int argc, char** argv) {
    orbek::run_program(argc, argv, orbek::make_edition());
}
