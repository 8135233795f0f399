# make: build; make run: open the launcher under Wine; make test: every test, headless; make bench: benchmarks;
# make fuzz: the stored-file readers on a million generated inputs; make dist: the download package; make docs: the
# README's pictures in docs/.
.PHONY: all build run test bench fuzz dist docs clean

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

fuzz:
	@scripts/fuzz.sh

dist:
	@scripts/dist.sh

docs:
	@scripts/docs.sh

clean:
	rm -rf build
