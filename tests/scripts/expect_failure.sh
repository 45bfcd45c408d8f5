#!/usr/bin/env bash
# Runs escape with the given arguments and passes only when it exits 1 and
# its standard error holds MESSAGE.
# usage: expect_failure.sh MESSAGE ESCAPE ARGS...
set -u
message=$1
shift
err=$("$@" 2>&1 >/dev/null)
status=$?
if [[ $status -ne 1 ]]; then
  echo "expected exit status 1, got $status; stderr: $err"
  exit 1
fi
if [[ $err != *"$message"* ]]; then
  echo "stderr does not say '$message': $err"
  exit 1
fi
