#pragma once

// A wholesaler's year taken through the program in the auditor's order, by
// the routines the windows call: the company registered and its audit
// database made and prepared, the NF-e folders imported as one batch, the
// texts of the imported files stored, the year's SINTEGRA file imported,
// the entry notes and the output notes transferred from their lists, the
// year's ECF dump imported and transferred, the stock survey of the year,
// the monthly partial-anticipation summaries, the year's ICMS apportionment
// month by month and for the year, the entry notes its months leave out as
// its window names them, the indication grid of the year and the notes it
// leaves out, the notes the cash book of models 1 and 2 leaves out of the
// year and of each month as the cash window reads them, the
// printed stock summary and a batch of DANFEs printed to PDF files by the
// DANFE printer (the program ano_danfes beside this one). Each step is
// measured: wall time, the peak of resident memory, bytes the
// process wrote to the disk, the peak of the engine's temporary files and
// the audit database's size after it. The year's figures are kept as the
// program gives them.
//
// Everything lives under one folder: the program folder (its application
// database and the company's audit), the engine's temporary folder (set as
// FIREBIRD_TMP before the engine is first used, or the figure stays zero).
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace percursoano {

struct Medida {
    QString passo;
    double segundos = 0;
    int64_t picoMemoriaKb = 0;    // VmHWM during the step (reset before it)
    int64_t bytesEscritos = 0;    // write_bytes of /proc/self/io during the step
    // wchar of /proc/self/io during the step: the bytes handed to write
    // calls. The disk gets no more file data than this (pages changed
    // through a mapping apart: the engine's lock table, a few megabytes),
    // nor more than write_bytes; where the page cache holds a file in large
    // folios, a
    // write into a clean folio counts the whole folio in write_bytes (a
    // 16 KB page written with forced writes can count a megabyte), so
    // write_bytes can then be many times what was written.
    int64_t bytesEntregues = 0;
    int64_t picoTemporarios = 0;  // largest size of the temporary folder seen during the step
    int64_t tamanhoBanco = 0;     // the audit database's file after the step

    // As lines "name=value", and back (a step run by another process).
    QStringList Linhas() const;
    static Medida DeLinhas(const QStringList& linhas);
};

// The year's figures as the program gives them; amounts in cents,
// quantities in ten-thousandths.
struct Figuras {
    // The import's summary: files read and files per outcome.
    int lidos = 0;
    int importadas = 0;
    QString falhaImportacao;
    // The stored texts' count of texts stored (-1: no count in its report).
    int textosGravados = 0;
    // The SINTEGRA import's outcome and lines per table; the value and ICMS
    // of its records 50 and the value of its records 54, summed over the
    // SINTEGRA window's lists of those records.
    QString sintegraSituacao;
    int sintegraLinhas = 0, sintegra50 = 0, sintegra54 = 0, sintegra75 = 0;
    int64_t sintegraValor50 = 0, sintegraIcms50 = 0, sintegraValor54 = 0;
    // The entry transfer's summary.
    int entNotas = 0, entItens = 0, entFalhas = 0;
    // Entry notes left without a confirmed entry date, as the program counts them.
    int entSemData = 0;
    // The output transfer's summary.
    int saiNotas = 0, saiFalhas = 0;
    QStringList erros;
    // The stock survey of the year, summed over its rows.
    int64_t estoqueQtdEntradas = 0, estoqueQtdSaidas = 0, estoqueVlrEntradas = 0;
    int estoqueLinhas = 0;
    // The apportionment's twelve months summed: value of operations, base,
    // admitted credits of the entries; value, base and ICMS of the exits.
    int64_t apuVcEntradas = 0, apuCreditos = 0, apuVcSaidas = 0, apuDebitos = 0;
    // The debits of the exits (DEB_SAI) of the year's months as the
    // apportionment's procedure gives them to its balance.
    int64_t apuDebSai = 0;
    // Entry notes the apportionment's entry query counted as without a date.
    int apuEntSemData = 0;
    // The monthly partial-anticipation summary's amount due (ANT_DEVIDA)
    // summed over every month of every year, by each form of calculation
    // (1: the base times the difference of rates; 2: the base times the
    // internal rate less the credit), and of the year alone by form 1.
    int64_t antParcial1 = 0, antParcial2 = 0, antParcial1Ano = 0;
    // What the store holds after the steps, counted in its tables: NF-e
    // notes, stored texts, entry and output notes and items transferred. A
    // step killed and run again leaves these as a whole run does, whatever
    // its own summary says of the second run.
    int64_t notasNoArmazem = 0, textosNoArmazem = 0;
    int64_t entNotasNoBanco = 0, entItensNoBanco = 0, saiNotasNoBanco = 0, saiItensNoBanco = 0;
    // The apportionment's yearly view of the establishment: the entries'
    // admitted credits, the exits' value and ICMS.
    int64_t anualCreditos = 0, anualVcSaidas = 0, anualDebitos = 0;
    // The indication grid for anticipations over the year, every type: its
    // rows and their value.
    int indLinhas = 0;
    int64_t indValor = 0;
    // The entry notes the lists beside the views name as left out of the
    // year: the apportionment's of the exercise, the indication grid's and
    // the cash book's of model 2 (which dates by the routes); the worst time
    // in milliseconds of one reading of the cash book's list.
    int apuForaExercicio = 0, indFora = 0, caixaForaAno = 0, caixaPiorMs = 0;
    // The cash book's levels as its window opens them, each read to its last
    // row, in milliseconds: 15 March's rows in model 1 and in model 2, and
    // the longer of the two models' March days (their totals), March's rows
    // and the year's rows; with the rows read at each level.
    int caixaDiaM1Ms = 0, caixaDiaM2Ms = 0, caixaDiasMesMs = 0, caixaMovMesMs = 0, caixaMovAnoMs = 0;
    int caixaLinhasDia = 0, caixaLinhasMes = 0, caixaLinhasAno = 0;
    // The printed summary of the stock survey: its pages.
    int estoqueRelPaginas = 0;
    // The ECF import: lines read and rows stored; the store's coupons and
    // items after it.
    int ecfLinhasLidas = 0, ecfGravadas = 0;
    int64_t ecfCuponsNoArmazem = 0, ecfItensNoArmazem = 0;
    // The ECF transfer: the audit's ECFs, coupons and items after it, and
    // the items' net value.
    int64_t ecfEquipamentos = 0, ecfCuponsNoBanco = 0, ecfItensNoBanco = 0, ecfValorItens = 0;
    // The DANFE printer's batch over one file in kUmDanfeEm of each NF-e
    // folder: files given, PDF files written and their pages.
    int danfeArquivos = 0, danfePdfs = 0, danfePaginas = 0;
    // Every message the steps showed or reported, in order.
    QStringList avisos;

    // The figures as lines "name=value", and back: a step run by another
    // process gives them so; Junta takes each figure a line names.
    QStringList Linhas() const;
    void Junta(const QStringList& linhas);
    // The figures a step gives as totals of the store or of the files it
    // read (not what its run alone did), as "name=value": the same after a
    // step killed and run again as after one whole run.
    QStringList Totais(const QString& passo) const;
};

// The DANFE batch takes one file in so many of each NF-e folder, in the
// order of their names.
constexpr int kUmDanfeEm = 50;

// Which steps run, and what is heard as a step begins.
struct Opcoes {
    // Only this step, after the opening of the company's audit, which finds
    // the company registered by an earlier run in the same folder; every
    // step when empty.
    QString soPasso;
    // Heard right before the work of each step that runs.
    std::function<void(const QString&)> aoComecar;
    // The year's ECF memory dump; the ECF steps run only when it is given.
    QString arquivoEcf;
};

// The steps' names in their order; the SINTEGRA import among them only
// when a file is given, the ECF import and transfer only with a dump.
QStringList Passos(bool comSintegra, bool comEcf = false);
extern const char* const kPassoEmpresa;

class Percurso {
public:
    // raiz: the folder everything lives in (made when missing); temporarios:
    // the folder the engine puts its temporary files in.
    Percurso(const QString& raiz, const QString& temporarios);
    ~Percurso();
    Percurso(const Percurso&) = delete;
    Percurso& operator=(const Percurso&) = delete;

    // Runs the steps on the NF-e folders and, when one is named, the year's
    // SINTEGRA file; aoMedir hears each step as it ends. The company is
    // registered only when the folder's application database lacks it. Throws
    // std::runtime_error when a step cannot go on.
    void Executa(const QStringList& pastasXml, const QString& arquivoSintegra = QString(),
                 const std::function<void(const Medida&)>& aoMedir = {}, const Opcoes& opcoes = {});

    Figuras figuras;
    std::vector<Medida> medidas;

    // The audit database's file, once the company's step has opened it.
    QString ArquivoAuditoria() const;

private:
    struct Estado;
    std::unique_ptr<Estado> e_;
};

}  // namespace percursoano
