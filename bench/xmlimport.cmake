brevanton_bench(xmlimport_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/xmlimport_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
