#!/usr/bin/env python3
"""Kills the game at random moments while the built-in player plays, and checks the saves.

Usage: kill_test.py VENDEL [KILLS]

One data folder for every run. Each run is `vendel --headless --autoplay 50`, killed with
SIGKILL after 0.2 to 3 s of wall time (seeded, so a failure names its kill), then started
again. After each kill: the next run starts; the saved level and day never go back; the money
never rises unless the same write advanced the level or recorded a paid reward; both saved
records read as whole JSON objects; and no ".unreadable" copy appears.
"""
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile

RECORDS = ("GameSaveData", "PlexaSaveData")


class Failed(Exception):
    pass


def saved_state(folder):
    """The saved progress and money, or None before the first save."""
    path = os.path.join(folder, "prefs.sqlite")
    if not os.path.exists(path):
        return None
    connection = sqlite3.connect("file:" + path + "?mode=ro", uri=True)
    try:
        rows = dict(connection.execute("SELECT key, value FROM preferences").fetchall())
    finally:
        connection.close()
    records = {}
    for key in RECORDS:
        if key not in rows:
            continue
        try:
            record = json.loads(rows[key])
        except ValueError as error:
            raise Failed("torn record %s: %s" % (key, error))
        if not isinstance(record, dict):
            raise Failed("record %s is not an object" % key)
        records[key] = record
    if "GameSaveData" not in records:
        return None
    game = records["GameSaveData"]
    money = records.get("PlexaSaveData", {}).get("_currencies", [0])
    return {
        "level": game.get("CurrentLevel", 0),
        "day": game.get("CurrentDay", 0),
        "paid": (game.get("PaidRewardLevel"), game.get("PaidReward")),
        "money": money[0] if money else 0,
    }


def check_step(before, after, kill):
    if after is None:
        if before is not None:
            raise Failed("kill %d: the saved progress vanished" % kill)
        return
    if before is None:
        return
    for field in ("level", "day"):
        if after[field] < before[field]:
            raise Failed("kill %d: saved %s went back from %s to %s"
                         % (kill, field, before[field], after[field]))
    advanced = after["level"] > before["level"] or after["paid"] != before["paid"]
    if after["money"] > before["money"] and not advanced:
        raise Failed("kill %d: money rose from %s to %s without a completed order"
                     % (kill, before["money"], after["money"]))


def unreadable_copies(folder):
    return [name for name in os.listdir(folder) if ".unreadable" in name]


def run_once(vendel, folder, seed, seconds, orders=50):
    """Starts a run and kills it after `seconds`; the run's output and whether it was killed."""
    process = subprocess.Popen(
        [vendel, "--headless", "--autoplay", str(orders), "--seed", str(seed),
         "--data-dir", folder],
        stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    try:
        process.wait(timeout=seconds)
        killed = False
    except subprocess.TimeoutExpired:
        process.send_signal(signal.SIGKILL)
        process.wait()
        killed = True
    output = process.stdout.read().decode("utf-8", "replace")
    process.stdout.close()
    return output, killed, process.returncode


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    vendel = argv[1]
    kills = int(argv[2]) if len(argv) > 2 else 30
    schedule = random.Random(20261228)
    folder = tempfile.mkdtemp(prefix="vendel-kill-")
    orders = 0
    try:
        state = saved_state(folder)
        for kill in range(1, kills + 1):
            seconds = schedule.uniform(0.2, 3.0)
            output, killed, code = run_once(vendel, folder, kill, seconds)
            orders += output.count("\norder ") + output.startswith("order ")
            if not killed and code != 0:
                raise Failed("run %d ended by itself with exit %d:\n%s" % (kill, code, output))
            after = saved_state(folder)
            check_step(state, after, kill)
            copies = unreadable_copies(folder)
            if copies:
                raise Failed("kill %d left %s" % (kill, ", ".join(copies)))
            state = after
        # The last kill must not keep the next run from starting and playing.
        output, killed, code = run_once(vendel, folder, kills + 1, 600.0, orders=2)
        if killed or code != 0:
            raise Failed("the run after the last kill did not finish (exit %s):\n%s"
                         % (code, output[-2000:]))
        check_step(state, saved_state(folder), kills + 1)
    except Failed as failure:
        print("kill test: FAILED: %s (data folder kept: %s)" % (failure, folder))
        return 1
    print("kill test: %d kills, %d orders finished between them, saves intact" % (kills, orders))
    shutil.rmtree(folder, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
