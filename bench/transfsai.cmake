brevanton_bench(transfsai_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/transfsai_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
