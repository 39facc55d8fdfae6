brevanton_bench(zufgravadores_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/zufgravadores_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
