brevanton_bench(xmlrecords_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/xmlrecords_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
