#!/usr/bin/env python3
"""Runs computer-driven races over tracks, difficulties and the player's car and prints one row per
race: the player's place, the winner, the slowest lap against the winner's best, and the cars that
did not finish. A race is flagged when a car did not finish or a lap took more than twice the
winner's best lap; the script exits 1 when any race is flagged.

    scripts/race_sweep.py [--laneway build/release/app/laneway] [--tracks Race1,Race2]
                          [--assets DIR] [--difficulties 1,2,3] [--player-cars 0,6,9] [--cars 5] [--laps 3] [--jobs 6]
"""
import argparse
import concurrent.futures
import json
import subprocess
import sys

SLOW_LAP_SHARE_OF_BEST = 2.0


def run_race(laneway, assets, track, difficulty, player_car, cars, laps):
    command = [laneway] + (["--assets", assets] if assets else []) + ["race", "--track", track, "--cars", str(cars), "--laps", str(laps),
               "--difficulty", str(difficulty), "--car", str(player_car), "--json"]
    done = subprocess.run(command, capture_output=True, text=True)
    if done.returncode not in (0, 1) or not done.stdout.strip():
        raise RuntimeError(f"{' '.join(command)} failed ({done.returncode}): {done.stderr.strip()}")
    return json.loads(done.stdout)


def summarise(race):
    results = race["results"]
    finishers = [r for r in results if r["place"] > 0]
    winner = min(finishers, key=lambda r: r["place"]) if finishers else None
    player = next(r for r in results if r["name"] == "Player")
    slowest = max(results, key=lambda r: max(r["laps"], default=0))
    slowest_lap = max(slowest["laps"], default=0)
    best = winner["bestLap"] if winner else 0
    not_finished = [r["name"] for r in results if r["place"] == 0]
    flagged = bool(not_finished) or not winner or slowest_lap > SLOW_LAP_SHARE_OF_BEST * best
    return {"place": player["place"], "winner": winner["name"] if winner else "-", "best": best,
            "slowest": slowest["name"], "slowestLap": slowest_lap, "notFinished": not_finished,
            "flagged": flagged}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--laneway", default="build/release/app/laneway")
    parser.add_argument("--assets", default="", help="another asset folder (default: the build's)")
    parser.add_argument("--tracks", default="Race1,Race2,Race3,Race4,Race5")
    parser.add_argument("--difficulties", default="1,2,3")
    parser.add_argument("--player-cars", default="0,6,9")
    parser.add_argument("--cars", type=int, default=5)
    parser.add_argument("--laps", type=int, default=3)
    parser.add_argument("--jobs", type=int, default=6)
    args = parser.parse_args()
    grid = [(t, int(d), int(k)) for t in args.tracks.split(",") for d in args.difficulties.split(",")
            for k in args.player_cars.split(",")]
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        races = list(pool.map(lambda g: run_race(args.laneway, args.assets, *g, args.cars, args.laps), grid))
    print("| track | difficulty | car | place | winner | winner's best lap, s | slowest lap, s | not finished |")
    print("|---|---:|---:|---:|---|---:|---|---|")
    flagged = 0
    for (track, difficulty, player_car), race in zip(grid, races):
        s = summarise(race)
        flagged += s["flagged"]
        mark = " **!**" if s["flagged"] else ""
        print(f"| {track} | {difficulty} | {player_car} | {s['place']} | {s['winner']} | {s['best']:.1f} | "
              f"{s['slowestLap']:.1f} ({s['slowest']}){mark} | {', '.join(s['notFinished']) or '-'} |")
    print(f"{flagged} of {len(grid)} races flagged (a car not finishing, or a lap over "
          f"{SLOW_LAP_SHARE_OF_BEST:g} times the winner's best)")
    return 1 if flagged else 0


if __name__ == "__main__":
    sys.exit(main())
