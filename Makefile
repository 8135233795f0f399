# make: build; make run: open the launcher under Wine; make test: every test, headless; make bench: benchmarks.
.PHONY: all build run test bench clean

all: build

build:
	@scripts/setup.sh build
	@scripts/build.sh

run:
	@scripts/run.sh

test:
	@scripts/test.sh

bench:
	@scripts/bench.sh

clean:
	rm -rf build
