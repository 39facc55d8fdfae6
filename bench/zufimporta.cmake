brevanton_bench(zufimporta_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/zufimporta_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
