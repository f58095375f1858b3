#pragma once

/// Applies `macro` to each of up to 80 further arguments.
#define LUMO_FOR_EACH(macro, ...) __VA_OPT__(LUMO_RESCAN_64(LUMO_FOR_FIRST(macro, __VA_ARGS__)))

// The preprocessor does not recurse, but each rescan expands one more deferred call.
#define LUMO_FOR_FIRST(macro, first, ...) macro(first) __VA_OPT__(LUMO_FOR_REST LUMO_PARENTHESES(macro, __VA_ARGS__))
#define LUMO_FOR_REST() LUMO_FOR_FIRST
#define LUMO_PARENTHESES ()
#define LUMO_RESCAN_64(...) LUMO_RESCAN_16(LUMO_RESCAN_16(LUMO_RESCAN_16(LUMO_RESCAN_16(__VA_ARGS__))))
#define LUMO_RESCAN_16(...) LUMO_RESCAN_4(LUMO_RESCAN_4(LUMO_RESCAN_4(LUMO_RESCAN_4(__VA_ARGS__))))
#define LUMO_RESCAN_4(...) LUMO_RESCAN(LUMO_RESCAN(LUMO_RESCAN(LUMO_RESCAN(__VA_ARGS__))))
#define LUMO_RESCAN(...) __VA_ARGS__
