brevanton_bench(importaos_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/importaos_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
