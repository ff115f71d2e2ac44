#!/usr/bin/env bash
# No library of ours keeps writable global data but the one pointer to the
# main form: every object the linker puts into a writable data section is
# listed, and only Form1 may be there. Left aside are what the compiler and
# Qt place there for themselves: the references to the exception-handling
# personality and Qt's constant descriptions of meta-types, which need
# relocations and are never written, and what the sanitizers add to find
# faults.
#
# Usage: writable_globals_test.sh LIBRARY...
set -euo pipefail
found=$(for library in "$@"; do
    objdump -t "$library" | awk -v library="$(basename "$library")" '
        $3 == "O" || $2 == "O" {
            section = ($3 == "O") ? $4 : $3
            name = $NF
            if (section !~ /^\.(data|bss|tbss|tdata)(\.|$)/) next
            if (section ~ /^\.data\.rel\.ro/) next
            if (name ~ /^DW\.ref\./) next
            if (name ~ /^__(odr_asan|asan|ubsan|sancov)/) next
            if (name ~ /^_ZN9QtPrivate25QMetaTypeInterfaceWrapper/) next
            print library ": " name " in " section
        }'
done | sort -u)
unexpected=$(grep -v ': Form1 in ' <<<"$found" || true)
if [[ -n $unexpected ]]; then
    echo "writable global data:" >&2
    c++filt <<<"$unexpected" >&2
    exit 1
fi
grep -q ': Form1 in ' <<<"$found" || { echo "Form1 was not found: the check reads nothing" >&2; exit 1; }
echo "PASS: only Form1"
