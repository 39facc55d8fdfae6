/*
 * Runs one company's fiscal year through the application's own modules, step by step, and keeps
 * what the steps cost and the figures they gave. The company step opens the databases and points
 * shared globals (IniAplicacao, dmarquivos, dmdbemp, servico) at this run's objects; the later
 * steps work through those, mostly on rows that earlier steps stored, so their order matters. The
 * local passo in Executa wraps a step, fills a Medida and gathers dialogs and reports into
 * figuras. Linhas, DeLinhas and Junta carry measures and figures between processes as name=value
 * lines. The destructor closes the connections and puts the globals back.
 */
#include "PercursoAno.h"

#include "AnoAtacadista.h"

#include "common/Geralbrevanton_4.h"
#include "common/IniAplicacao.h"
#include "common/TFrMensBrevanton2.h"
#include "db/application/TIbTabFiscalApl.h"
#include "db/audit/TIbTabFiscal.h"
#include "db/audit/Tdmdbemp.h"
#include "db/query/NotasDeixadas.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/Tdmarquivosapl.h"
#include "db/query/TransfXmlComum.h"
#include "editors/TransfereXmlNotaEnt.h"
#include "editors/TransfereXmlNotaSai.h"
#include "calc/stock/RelatoriosEstoque.h"
#include "registers/TransfereEcfs.h"
#include "report/Document.h"
#include "report/Generator.h"
#include "report/Rows.h"
#include "records/TInfFiltro.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "imports/ecf/ImportacaoEcf.h"
#include "imports/nfe/ImportacaoPastasXml.h"
#include "imports/nfe/TFrIniDllXmlNfe2.h"
#include "imports/sintegra/LeituraSintegra.h"
#include "imports/sintegra/TVarDbImpSinte.h"
#include "imports/sintegra/Tdmdbsint.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "ini/IniFile.h"
#include "db/query/ColunasResumoAntParc.h"
#include "records/Geralbrevanton.h"
#include "records/TBaseOpcRelAnt.h"
#include "records/TInfServico.h"
#include "ui/DataSource.h"
#include "ui/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include <sys/resource.h>

namespace percursoano {

namespace {

// A line "Name: value kB" of /proc/self/status.
int64_t Status(const char* nome) {
    // The colon is part of the key, so a name that merely begins another one does not match it.
    // stoll skips the blanks after the colon and stops at the unit: "VmHWM:   20480 kB" gives
    // 20480. A name that is absent, or a file that cannot be opened, gives 0.
    std::ifstream f("/proc/self/status");
    std::string linha;
    const std::string chave = std::string(nome) + ':';
    while (std::getline(f, linha))
        if (linha.compare(0, chave.size(), chave) == 0) return std::stoll(linha.substr(chave.size()));
    return 0;
}

// A line "name: value" of /proc/self/io.
int64_t Io(const char* chave) {
    // Read as pairs of word and number, so the name arrives with its colon still on it; that is
    // why the callers pass "wchar:" and not "wchar". A name not found gives 0.
    std::ifstream f("/proc/self/io");
    std::string nome;
    int64_t v = 0;
    while (f >> nome >> v)
        if (nome == chave) return v;
    return 0;
}

// write_bytes: the page cache's count of what this process made dirty.
int64_t BytesEscritos() { return Io("write_bytes:"); }

// wchar: the bytes this process handed to write calls.
int64_t BytesEntregues() { return Io("wchar:"); }

// Sums the sizes of the files in the folder and its subfolders, hidden ones included, since
// temporary files are often hidden. It counts file lengths, not disk blocks, and an empty or
// absent folder gives 0. A file that goes away during the walk counts as 0.
int64_t TamanhoPasta(const QString& pasta) {
    int64_t t = 0;
    for (QDirIterator it(pasta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        it.next();
        t += it.fileInfo().size();
    }
    return t;
}

// The largest size of a folder while it lives, looked at every 50 ms.
class Vigia {
public:
    // The thread starts while the object is still being built and at once reads pasta_, fim_ and
    // pico_. Nobody else writes pico_, so the plain compare and store on it loses no update, and
    // the atomic is there for Pico to read it from the other thread.
    explicit Vigia(QString pasta) : pasta_(std::move(pasta)), t_([this] {
        while (!fim_) {
            const int64_t agora = TamanhoPasta(pasta_);
            if (agora > pico_) pico_ = agora;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }) {}
    // Raises the flag and waits for the thread, which sees it after its present sleep, up to 50 ms
    // later. Without the join, destroying a running std::thread would end the program, and the
    // loop would read members already gone.
    ~Vigia() {
        fim_ = true;
        t_.join();
    }
    // Measures once more at the moment of the call, so growth since the last look of the thread is
    // counted. With a stored peak of 300 bytes and 420 in the folder now, the answer is 420. A
    // file made and removed between two looks stays unseen.
    int64_t Pico() const { return std::max<int64_t>(pico_, TamanhoPasta(pasta_)); }

private:
    QString pasta_;
    std::atomic<bool> fim_{false};
    std::atomic<int64_t> pico_{0};
    // Has to stay the last member: members are built in the order they are declared, and the
    // thread uses the three above as soon as it exists.
    std::thread t_;
};

// The exact sum of a column over every row of a dataset, at the scale given.
int64_t Soma(fb::Query& q, const QString& coluna, int escala) {
    // Works in whole units of the scale, so no rounding of floating point enters the sum: at scale
    // -2, the values 10.50, null and 2.25 give 1050 + 225 = 1275. First goes back to the top, so
    // one open dataset can be summed for several columns in turn; afterwards it stands at its end.
    int64_t s = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        const fb::Field f = q.FieldByName(coluna);
        if (!f.IsNull()) s += f.AsDecimal().rescaled(escala).value;
    }
    return s;
}

// A count of the store's, by the statement given.
int64_t Conta(fb::Database& db, fb::Transaction& t, const QString& sql) {
    // Reads inside the caller's transaction and sees what that transaction sees, which is why
    // steps whose rows come from another connection commit before they count. The first column is
    // read without testing Eof, so the statement must be one that gives a row, as SELECT COUNT
    // does even over an empty table.
    fb::Query q(db, &t);
    q.setSql(sql);
    q.Open();
    const int64_t n = q.Fields(0).AsInt64();
    q.Close();
    return n;
}

// The figures by name, as the lines of another process give them.
struct Inteiro {
    // Ties the name written in a line to the member it stands for, through a pointer to member, so
    // that writing and reading share one table. This one is for int members; Grande does the same
    // for the 64-bit ones.
    const char* nome;
    int Figuras::*campo;
};
struct Grande {
    const char* nome;
    int64_t Figuras::*campo;
};
// A number in Figuras crosses to another process only if it is named here or in kGrandes; a new
// member left out of both would keep its default on the other side. The names also have to match
// those listed in Totais, and must hold no equals sign, since a line is cut at the first one.
constexpr Inteiro kInteiros[] = {
    {"lidos", &Figuras::lidos}, {"importadas", &Figuras::importadas}, {"textosGravados", &Figuras::textosGravados},
    {"sintegraLinhas", &Figuras::sintegraLinhas}, {"sintegra50", &Figuras::sintegra50},
    {"sintegra54", &Figuras::sintegra54}, {"sintegra75", &Figuras::sintegra75}, {"entNotas", &Figuras::entNotas},
    {"entItens", &Figuras::entItens}, {"entFalhas", &Figuras::entFalhas}, {"entSemData", &Figuras::entSemData},
    {"saiNotas", &Figuras::saiNotas}, {"saiFalhas", &Figuras::saiFalhas}, {"estoqueLinhas", &Figuras::estoqueLinhas},
    {"apuEntSemData", &Figuras::apuEntSemData}, {"indLinhas", &Figuras::indLinhas},
    {"estoqueRelPaginas", &Figuras::estoqueRelPaginas}, {"ecfLinhasLidas", &Figuras::ecfLinhasLidas},
    {"ecfGravadas", &Figuras::ecfGravadas}, {"danfeArquivos", &Figuras::danfeArquivos},
    {"danfePdfs", &Figuras::danfePdfs}, {"danfePaginas", &Figuras::danfePaginas},
    {"apuForaExercicio", &Figuras::apuForaExercicio}, {"indFora", &Figuras::indFora},
    {"caixaForaAno", &Figuras::caixaForaAno}, {"caixaPiorMs", &Figuras::caixaPiorMs},
    {"caixaDiaM1Ms", &Figuras::caixaDiaM1Ms}, {"caixaDiaM2Ms", &Figuras::caixaDiaM2Ms},
    {"caixaDiasMesMs", &Figuras::caixaDiasMesMs}, {"caixaMovMesMs", &Figuras::caixaMovMesMs},
    {"caixaMovAnoMs", &Figuras::caixaMovAnoMs}, {"caixaLinhasDia", &Figuras::caixaLinhasDia},
    {"caixaLinhasMes", &Figuras::caixaLinhasMes}, {"caixaLinhasAno", &Figuras::caixaLinhasAno}};
// Mostly sums in cents or in ten-thousandths and row counts, read back with toLongLong. A name
// must not stand in both tables, because Junta would then set both members from one line.
constexpr Grande kGrandes[] = {
    {"sintegraValor50", &Figuras::sintegraValor50}, {"sintegraIcms50", &Figuras::sintegraIcms50},
    {"sintegraValor54", &Figuras::sintegraValor54}, {"estoqueQtdEntradas", &Figuras::estoqueQtdEntradas},
    {"estoqueQtdSaidas", &Figuras::estoqueQtdSaidas}, {"estoqueVlrEntradas", &Figuras::estoqueVlrEntradas},
    {"apuVcEntradas", &Figuras::apuVcEntradas}, {"apuCreditos", &Figuras::apuCreditos},
    {"apuVcSaidas", &Figuras::apuVcSaidas}, {"apuDebitos", &Figuras::apuDebitos},
    {"apuDebSai", &Figuras::apuDebSai}, {"indValor", &Figuras::indValor},
    {"anualCreditos", &Figuras::anualCreditos}, {"anualVcSaidas", &Figuras::anualVcSaidas},
    {"anualDebitos", &Figuras::anualDebitos},
    {"ecfCuponsNoArmazem", &Figuras::ecfCuponsNoArmazem}, {"ecfItensNoArmazem", &Figuras::ecfItensNoArmazem},
    {"ecfEquipamentos", &Figuras::ecfEquipamentos}, {"ecfCuponsNoBanco", &Figuras::ecfCuponsNoBanco},
    {"ecfItensNoBanco", &Figuras::ecfItensNoBanco}, {"ecfValorItens", &Figuras::ecfValorItens},
    {"antParcial1", &Figuras::antParcial1}, {"antParcial2", &Figuras::antParcial2},
    {"antParcial1Ano", &Figuras::antParcial1Ano}, {"notasNoArmazem", &Figuras::notasNoArmazem},
    {"textosNoArmazem", &Figuras::textosNoArmazem}, {"entNotasNoBanco", &Figuras::entNotasNoBanco},
    {"entItensNoBanco", &Figuras::entItensNoBanco}, {"saiNotasNoBanco", &Figuras::saiNotasNoBanco},
    {"saiItensNoBanco", &Figuras::saiItensNoBanco}};

// A text on one line: percent-encoded.
QString Codifica(const QString& t) { return QString::fromLatin1(t.toUtf8().toPercentEncoding()); }
// Undoes Codifica. Percent-encoding turns line breaks, blanks and equals signs into plain ASCII,
// so a text of several lines still takes one line: "grade de indicação" travels as
// "grade%20de%20indica%C3%A7%C3%A3o".
QString Decodifica(const QString& t) { return QString::fromUtf8(QByteArray::fromPercentEncoding(t.toLatin1())); }

}  // namespace

// Executa compares against this name to let the step through even when a single other step is
// asked for, since it opens the databases that the others work on.
const char* const kPassoEmpresa = "empresa e auditoria";

// The names in the order Executa runs them. They are compared as text there and in Totais, so a
// name changed here has to change in those places as well, accents included. comSintegra and
// comEcf answer to a SINTEGRA file and an ECF file being given: without the file, Executa leaves
// out the one SINTEGRA step or the two ECF steps.
QStringList Passos(bool comSintegra, bool comEcf) {
    QStringList r{QLatin1String(kPassoEmpresa), QStringLiteral("importação NF-e"), QStringLiteral("textos armazenados")};
    if (comSintegra) r << QStringLiteral("importação SINTEGRA");
    r << QStringLiteral("transferência de entradas") << QStringLiteral("transferência de saídas");
    if (comEcf) r << QStringLiteral("importação ECF") << QStringLiteral("transferência ECF");
    r << QStringLiteral("levantamento de estoque") << QStringLiteral("resumos da antecipação")
      << QStringLiteral("apuração do ICMS") << QStringLiteral("notas fora da apuração")
      << QStringLiteral("apuração anual") << QStringLiteral("grade de indicação") << QStringLiteral("notas fora da grade")
      << QStringLiteral("notas fora do caixa") << QStringLiteral("livro caixa") << QStringLiteral("relatório de estoque")
      << QStringLiteral("DANFEs em lote");
    return r;
}

QStringList Medida::Linhas() const {
    // Seventeen significant digits are enough for a double to come back as the same value. The
    // step's name is encoded because it may hold blanks and accents; the other values are whole
    // numbers and need nothing.
    return {QStringLiteral("passo=") + Codifica(passo), QStringLiteral("segundos=") + QString::number(segundos, 'g', 17),
            QStringLiteral("picoMemoriaKb=%1").arg(picoMemoriaKb), QStringLiteral("bytesEscritos=%1").arg(bytesEscritos),
            QStringLiteral("bytesEntregues=%1").arg(bytesEntregues),
            QStringLiteral("picoTemporarios=%1").arg(picoTemporarios),
            QStringLiteral("tamanhoBanco=%1").arg(tamanhoBanco)};
}

// The reverse of Linhas, in whatever order the lines come. A line without an equals sign or with
// an unknown name is passed over, so other output may be mixed in, and a measure not mentioned
// keeps its default. A number that cannot be read becomes 0.
Medida Medida::DeLinhas(const QStringList& linhas) {
    Medida m;
    for (const QString& l : linhas) {
        const qsizetype igual = l.indexOf(QLatin1Char('='));
        if (igual < 0) continue;
        const QString nome = l.left(igual), valor = l.mid(igual + 1);
        if (nome == QLatin1String("passo")) m.passo = Decodifica(valor);
        else if (nome == QLatin1String("segundos")) m.segundos = valor.toDouble();
        else if (nome == QLatin1String("picoMemoriaKb")) m.picoMemoriaKb = valor.toLongLong();
        else if (nome == QLatin1String("bytesEscritos")) m.bytesEscritos = valor.toLongLong();
        else if (nome == QLatin1String("bytesEntregues")) m.bytesEntregues = valor.toLongLong();
        else if (nome == QLatin1String("picoTemporarios")) m.picoTemporarios = valor.toLongLong();
        else if (nome == QLatin1String("tamanhoBanco")) m.tamanhoBanco = valor.toLongLong();
    }
    return m;
}

// Writes the numbers of both tables, zeros included, and then the texts. Errors and warnings take
// one line each under a repeated name, so lists of any length fit the same form and Junta can
// rebuild them in order.
QStringList Figuras::Linhas() const {
    QStringList r;
    for (const Inteiro& i : kInteiros) r << QStringLiteral("%1=%2").arg(QLatin1String(i.nome)).arg(this->*i.campo);
    for (const Grande& g : kGrandes) r << QStringLiteral("%1=%2").arg(QLatin1String(g.nome)).arg(this->*g.campo);
    r << QStringLiteral("falhaImportacao=") + Codifica(falhaImportacao)
      << QStringLiteral("sintegraSituacao=") + Codifica(sintegraSituacao);
    for (const QString& e : erros) r << QStringLiteral("erro=") + Codifica(e);
    for (const QString& a : avisos) r << QStringLiteral("aviso=") + Codifica(a);
    return r;
}

// Numbers and the two single texts are replaced, while errors and warnings are added to those
// already here. Because Linhas also writes figures that a run did not touch, joining the whole
// output of a second process puts its defaults over the figures of the first: 120 followed by a
// line with 0 leaves 0.
void Figuras::Junta(const QStringList& linhas) {
    for (const QString& l : linhas) {
        const qsizetype igual = l.indexOf(QLatin1Char('='));
        if (igual < 0) continue;
        const QString nome = l.left(igual), valor = l.mid(igual + 1);
        // Marks a name found in the number tables, so the text names below are tried just for the
        // remaining lines. A name known to neither is ignored.
        bool achado = false;
        for (const Inteiro& i : kInteiros)
            if (nome == QLatin1String(i.nome)) {
                this->*i.campo = valor.toInt();
                achado = true;
            }
        for (const Grande& g : kGrandes)
            if (nome == QLatin1String(g.nome)) {
                this->*g.campo = valor.toLongLong();
                achado = true;
            }
        if (achado) continue;
        if (nome == QLatin1String("falhaImportacao")) falhaImportacao = Decodifica(valor);
        else if (nome == QLatin1String("sintegraSituacao")) sintegraSituacao = Decodifica(valor);
        else if (nome == QLatin1String("erro")) erros << Decodifica(valor);
        else if (nome == QLatin1String("aviso")) avisos << Decodifica(valor);
    }
}

QStringList Figuras::Totais(const QString& passo) const {
    // Per step, the figures that count what is stored or read whole.
    static const std::vector<std::pair<QString, std::vector<const char*>>> kPorPasso = {
        {QStringLiteral("importação NF-e"), {"notasNoArmazem"}},
        {QStringLiteral("textos armazenados"), {"textosNoArmazem"}},
        {QStringLiteral("importação SINTEGRA"),
         {"sintegraLinhas", "sintegra50", "sintegra54", "sintegra75", "sintegraValor50", "sintegraIcms50",
          "sintegraValor54"}},
        {QStringLiteral("transferência de entradas"), {"entNotasNoBanco", "entItensNoBanco", "entSemData"}},
        {QStringLiteral("transferência de saídas"), {"saiNotasNoBanco", "saiItensNoBanco"}},
        {QStringLiteral("levantamento de estoque"),
         {"estoqueQtdEntradas", "estoqueQtdSaidas", "estoqueVlrEntradas", "estoqueLinhas"}},
        {QStringLiteral("resumos da antecipação"), {"antParcial1", "antParcial2", "antParcial1Ano"}},
        {QStringLiteral("apuração do ICMS"),
         {"apuVcEntradas", "apuCreditos", "apuVcSaidas", "apuDebitos", "apuDebSai", "apuEntSemData"}},
        {QStringLiteral("apuração anual"), {"anualCreditos", "anualVcSaidas", "anualDebitos"}},
        {QStringLiteral("notas fora da apuração"), {"apuForaExercicio"}},
        {QStringLiteral("grade de indicação"), {"indLinhas", "indValor"}},
        {QStringLiteral("notas fora da grade"), {"indFora"}},
        {QStringLiteral("notas fora do caixa"), {"caixaForaAno"}},
        {QStringLiteral("livro caixa"), {"caixaLinhasDia", "caixaLinhasMes", "caixaLinhasAno"}},
        {QStringLiteral("relatório de estoque"), {"estoqueRelPaginas"}},
        {QStringLiteral("importação ECF"), {"ecfLinhasLidas", "ecfGravadas", "ecfCuponsNoArmazem", "ecfItensNoArmazem"}},
        {QStringLiteral("transferência ECF"),
         {"ecfEquipamentos", "ecfCuponsNoBanco", "ecfItensNoBanco", "ecfValorItens"}},
        {QStringLiteral("DANFEs em lote"), {"danfeArquivos", "danfePdfs", "danfePaginas"}}};
    // A step not in the table gives an empty list. Figures that tell of the run rather than of the
    // stored data, such as importadas, entNotas or the cash book's milliseconds, are not in the
    // table, so the result can be compared between runs.
    QStringList r;
    const QStringList todas = Linhas();
    for (const auto& [nome, figuras] : kPorPasso) {
        if (nome != passo) continue;
        // The equals sign closes the name in the comparison: without it, antParcial1 would also
        // pick up the line of antParcial1Ano. The order of the result is that of the step's list,
        // not that of Linhas.
        for (const char* fig : figuras)
            for (const QString& l : todas)
                if (l.startsWith(QLatin1String(fig) + QLatin1Char('='))) r << l;
    }
    // The outcome of the SINTEGRA import is a text and so is in neither number table; it is added
    // by hand, still encoded.
    if (passo == QStringLiteral("importação SINTEGRA")) r << QStringLiteral("sintegraSituacao=") + Codifica(sintegraSituacao);
    return r;
}

// What must live as long as the run: the objects the globals point at, and in the members ending
// in Anterior or Anterior-like names the values those globals had before, for the destructor to
// put back. Members die in reverse order, so the application connection outlives the modules
// declared after it.
struct Percurso::Estado {
    QString raiz, temporarios, programa;
    ui::ScriptedDialogs dialogos;
    std::unique_ptr<ui::DialogsScope> escopo;
    TFrMensBrevanton2::Relator relatorAnterior;
    QStringList relatos;
    std::unique_ptr<ini::IniFile> ini;
    ini::IniFile* iniAnterior = nullptr;
    bool dadosAnterior = false;
    fb::Database apl;
    Tdmarquivosapl dmApl;
    Tdmarquivosapl* aplAnterior = nullptr;
    std::unique_ptr<Tdmdbemp> emp;
    Tdmdbemp* empAnterior = nullptr;
    Tdmarquivos dm;
    Tdmarquivos* dmAnterior = nullptr;
    TInfServico servicoAnterior;
    QString arquivoAuditoria;
    // How many of the scripted dialogs have already been turned into warnings. The list of shown
    // dialogs keeps growing over the run, so passo goes on from here and does not repeat those of
    // earlier steps.
    qsizetype vistos = 0;
    // Set once the SINTEGRA database is open, so the destructor does not ask for dmdbsint in a run
    // that never opened it.
    bool sintegraAberto = false;
};

// Prepares the folders and the surroundings but opens no database; that is left to the company
// step of Executa. The environment variable is set before any step runs, and the DANFE program
// started later inherits it.
Percurso::Percurso(const QString& raiz, const QString& temporarios) : e_(std::make_unique<Estado>()) {
    e_->raiz = raiz;
    e_->temporarios = temporarios;
    e_->programa = raiz + QStringLiteral("/programa");
    QDir().mkpath(e_->programa);
    QDir().mkpath(temporarios);
    qputenv("BREVANTON_PASTA_APLICACAO", e_->programa.toLocal8Bit());
    e_->escopo = std::make_unique<ui::DialogsScope>(e_->dialogos);
    // Reports that would go to the message window are kept as "message | detail" until passo moves
    // them to the warnings of the step. The function holds this object's address, so the
    // destructor has to put the former reporter back before the object goes.
    e_->relatorAnterior = TFrMensBrevanton2::DefineRelator(
        [this](const QString& m, const QStringList&, const QString& d) { e_->relatos << (m + QStringLiteral(" | ") + d); });
    e_->dadosAnterior = DadosNaPastaAplicacao;
    DadosNaPastaAplicacao = true;
    e_->servicoAnterior = servico;
}

Percurso::~Percurso() {
    // Takes down in the reverse sense of the company step: users of a connection first, then the
    // connection. The two closings that may fail are wrapped, because an exception leaving a
    // destructor ends the program, and a failure in one must not keep the rest from being put
    // back.
    Estado& e = *e_;
    try {
        e.dm.FechaBancoXml();
    } catch (...) {
        // The store goes with the audit below.
    }
    VarDbImpXML2.Limpa();
    if (e.sintegraAberto) {
        try {
            Tdmdbsint& s = dmdbsint();
            // The pool's sources are counted from 1, so the last index is Quantidade itself. Open
            // queries are closed before the commit and the commit is made before the connection
            // closes.
            for (int i = 1; i <= s.pool().Quantidade(); ++i) s.FechaQueryGenerico(s.pool().ds(i));
            if (s.db.Connected()) {
                if (s.tr.InTransaction()) s.tr.Commit();
                s.db.Close();
            }
        } catch (...) {
            // Its connection goes with the process.
        }
    }
    VarDbImpSinte.Limpa();
    dmarquivos = e.dmAnterior;
    // The module is taken off the audit connection before emp.reset destroys that connection; in
    // the other order it would be left holding pointers to an object already gone. The same is
    // done for dmApl before the application database closes.
    e.dm.AtribuiDb(nullptr, nullptr);
    e.emp.reset();
    dmdbemp = e.empAnterior;
    dmarquivosapl = e.aplAnterior;
    e.dmApl.AtribuiDb(nullptr, nullptr);
    // Tested because a run that stopped before or during the company step may have no open
    // connection. A transaction still active is committed, so nothing pending is lost at the
    // close.
    if (e.apl.Connected()) {
        if (e.apl.DefaultTransaction().InTransaction()) e.apl.DefaultTransaction().Commit();
        e.apl.Close();
    }
    servico = e.servicoAnterior;
    Geralbrevanton::ParametrosEmp.Limpa();
    // The global was changed only if the company step got as far as making the ini object;
    // otherwise iniAnterior is still null and would wipe a value that was never replaced.
    if (e.ini) IniAplicacao = e.iniAnterior;
    DadosNaPastaAplicacao = e.dadosAnterior;
    TFrMensBrevanton2::DefineRelator(e.relatorAnterior);
    // Left for last, so the scripted dialogs are still in place while the databases above are
    // being closed.
    e.escopo.reset();
}

// Empty until the company step has opened the audit database.
QString Percurso::ArquivoAuditoria() const { return e_->arquivoAuditoria; }

void Percurso::Executa(const QStringList& pastasXml, const QString& arquivoSintegra,
                       const std::function<void(const Medida&)>& aoMedir, const Opcoes& opcoes) {
    // An exception thrown by a step leaves Executa at once: that step gets no Medida and the later
    // ones do not run, while the figures and measures gathered before it stay in the object.
    // Several figures are added to with +=, so one object is meant for one run.
    Estado& e = *e_;
    Figuras& f = figuras;
    const QString ano = QString::number(anoatacadista::kAno);
    const QString cnpj = QLatin1String(anoatacadista::kCnpjEstab);

    // With soPasso set to "livro caixa", the company step and the cash book run and the rest
    // return here. The rows that step reads must then already be in the folder from an earlier
    // run. An empty soPasso lets every step through.
    const auto passo = [&](const QString& nome, const std::function<void()>& corpo) {
        if (!opcoes.soPasso.isEmpty() && nome != opcoes.soPasso && nome != QLatin1String(kPassoEmpresa)) return;
        {
            // VmHWM back to the present size.
            std::ofstream limpa("/proc/self/clear_refs");
            // The stream is buffered, so the write reaches the kernel when the block ends and
            // closes it, which is before the measuring begins.
            limpa << "5";
        }
        // Both counters run from the start of the process, so a step's share is the difference
        // between two readings: 900 before and 1500 after give 600.
        const int64_t escritosAntes = BytesEscritos();
        const int64_t entreguesAntes = BytesEntregues();
        QElapsedTimer relogio;
        relogio.start();
        Medida m;
        m.passo = nome;
        {
            Vigia vigia(e.temporarios);
            // Called with the clock running and the folder watched, so what it does counts as part
            // of the step; it should do little.
            if (opcoes.aoComecar) opcoes.aoComecar(nome);
            corpo();
            // Read after the body and while the watcher still lives, since the last look at the
            // folder is made by this call.
            m.picoTemporarios = vigia.Pico();
        }
        m.segundos = double(relogio.nsecsElapsed()) / 1e9;
        // A step run by a program of its own (the DANFE printer) is measured
        // by that program's peak as well.
        struct rusage filhos {};
        ::getrusage(RUSAGE_CHILDREN, &filhos);
        // Both values are in kilobytes on Linux, so they can be compared. ru_maxrss is the largest
        // child waited for so far and is not brought back between steps as VmHWM is, so a child
        // started early would show in the steps after it; here the DANFE program is started in the
        // last step.
        m.picoMemoriaKb = std::max<int64_t>(Status("VmHWM"), int64_t(filhos.ru_maxrss));
        m.bytesEscritos = BytesEscritos() - escritosAntes;
        m.bytesEntregues = BytesEntregues() - entreguesAntes;
        const auto& mostrados = e.dialogos.shown();
        // Warnings carry the step's name in front, because the list is shared by the whole run.
        for (; e.vistos < mostrados.size(); ++e.vistos)
            f.avisos << nome + QStringLiteral(": ") + mostrados.at(e.vistos).text;
        for (const QString& r : e.relatos) f.avisos << nome + QStringLiteral(": ") + r;
        e.relatos.clear();
        // The path is empty until the company step sets it. The size is taken from the file after
        // the body, so it shows the audit database as the step left it.
        if (!e.arquivoAuditoria.isEmpty()) m.tamanhoBanco = QFileInfo(e.arquivoAuditoria).size();
        medidas.push_back(m);
        if (aoMedir) aoMedir(m);
    };

    // ---- the company registered in the application database, its audit
    // database made and prepared as AUDITAR prepares it.
    passo(QLatin1String(kPassoEmpresa), [&] {
        // e.ini owns the object, while the global and the modules hold plain pointers to it; it
        // therefore has to outlive them, and the destructor puts the old global back before it
        // goes.
        e.ini = std::make_unique<ini::IniFile>(NomeArquivoIniAplicacao());
        e.iniAnterior = IniAplicacao;
        IniAplicacao = e.ini.get();
        {
            TIbTabFiscalApl b;
            b.AtribuiDb(&e.apl);
            b.AtribuiTr(&e.apl.DefaultTransaction());
            b.AtribuiUsuarioSenha(QStringLiteral("masterkey"));
            b.AtribuiDirBancoDeDados(e.programa);
            b.AtribuiNomeBancoDeDados(QStringLiteral("APL.GDB"));
            b.AbreBancoDeDados();
        }
        // The count, the inserts and the loads below share this default transaction, so one has to
        // be active whatever the opening above left behind.
        if (!e.apl.DefaultTransaction().InTransaction()) e.apl.DefaultTransaction().StartTransaction();
        e.dmApl.AtribuiDb(&e.apl, &e.apl.DefaultTransaction());
        e.dmApl.AtribuiIni(e.ini.get());
        e.aplAnterior = dmarquivosapl;
        dmarquivosapl = &e.dmApl;
        // Commits each insert but keeps the transaction going, so the next statement and the
        // queries that load the company can use it without starting another.
        const auto sql = [&](const QString& s) {
            e.apl.ExecuteImmediate(s);
            e.apl.DefaultTransaction().CommitRetaining();
        };
        // Registered by an earlier run of the same folder: opened as it is.
        const bool registrada =
            Conta(e.apl, e.apl.DefaultTransaction(),
                  QStringLiteral("SELECT COUNT(*) FROM AUD_01_EMPRESA WHERE CODIGO = ") + cnpj) > 0;
        // The rows go in from parent to child: the company under its CNPJ, establishment 101
        // pointing to the company, period 1001 pointing to the establishment. On a folder used
        // before, the three are skipped, since inserting them again would repeat their codes.
        if (!registrada) sql(QStringLiteral("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, FANTASIA, INSCRICAO) VALUES (%1, "
                           "'ATACADO DO ANO LTDA', 'ATACADO', %2)")
                .arg(cnpj, QLatin1String(anoatacadista::kInscricaoEstab)));
        if (!registrada) sql(QStringLiteral("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ, END_LOGRAD_TIPO, "
                           "END_LOGRAD_NOME, END_NUMERO, END_BAIRRO, END_MUNICIPIO, END_UF) VALUES (101, %1, "
                           "'ATACADO MATRIZ', %2, %1, 'RUA', 'DO COMERCIO', '10', 'CENTRO', 'CAPITAL', '%3')")
                .arg(cnpj, QLatin1String(anoatacadista::kInscricaoEstab), QLatin1String(anoatacadista::kUfSede)));
        if (!registrada) sql(QStringLiteral("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) "
                           "VALUES (1001, 101, 'EXERCICIO %1', '%1-01-01', '%1-12-31')")
                .arg(ano));
        servico = TInfServico();
        // Runs a statement and hands its first row to the loader given as a member pointer. An
        // empty result is turned into an exception here, so the loaders do not meet a query
        // without a row.
        const auto carrega = [&](const QString& s, bool (TInfServico::*carga)(const fb::Query&)) {
            fb::Query q(e.apl, &e.apl.DefaultTransaction());
            q.setSql(s);
            q.Open();
            if (q.Eof()) throw std::runtime_error("the company's rows are not in the application database");
            (servico.*carga)(q);
        };
        carrega(QStringLiteral("SELECT * FROM AUD_01_EMPRESA WHERE CODIGO = ") + cnpj, &TInfServico::CarregaEmpresa);
        carrega(QStringLiteral("SELECT * FROM AUD_02_ESTAB WHERE CODIGO = 101"), &TInfServico::CarregaEstab);
        carrega(QStringLiteral("SELECT * FROM AUD_03_PERIODO WHERE CODIGO = 1001"), &TInfServico::CarregaExercicio);
        // The years of the establishment's periods, as choosing the service gives them.
        servico.AtribuiPeriodoAnos(ano);
        // Checked before the folder and the file name of the audit database are asked of servico,
        // as both depend on the company just loaded.
        if (!servico.ServicoValido()) throw std::runtime_error("the company is not a valid service");

        e.empAnterior = dmdbemp;
        e.emp = std::make_unique<Tdmdbemp>();
        dmdbemp = e.emp.get();
        e.emp->AtribuiBancoAplicacao(&e.apl, &e.apl.DefaultTransaction());
        // Waiting messages and notices go to functions that do nothing; they are set before the
        // database is opened so that the opening already finds them.
        e.emp->MensagemAguarde = [](const QString&) {};
        e.emp->Aviso = [](const QString&) {};
        QDir().mkpath(servico.PastaEmpresa());
        if (!e.emp->AbreBancoDeDados())
            throw std::runtime_error("the audit database did not open: " + e.emp->MensagemFalha.toStdString());
        e.arquivoAuditoria = QDir(servico.PastaEmpresa()).filePath(servico.NomeArquivoBancoDadosEmp());
        e.dmAnterior = dmarquivos;
        // From here the global and the module refer to each other's surroundings: dm gets the
        // application module, the ini and the audit connection before the store is opened through
        // it. The command function captures the state by reference, which holds because e_
        // outlives the call.
        dmarquivos = &e.dm;
        e.dm.AtribuiModuloApl(&e.dmApl);
        e.dm.AtribuiIni(e.ini.get());
        e.dm.AtribuiDb(&e.emp->db, &e.emp->tr);
        e.dm.DefineComandoDb([&e](const QString& t) { e.emp->EnviaComandoDb(t); });
        // The store lives in the audit's file.
        TIbTabFiscal& t = IbTabFiscal();
        t.AtribuiDirBancoDeDados(QFileInfo(e.arquivoAuditoria).absolutePath());
        t.AtribuiNomeBancoDeDados(QFileInfo(e.arquivoAuditoria).fileName());
        t.AtribuiHost(QString());
        t.AtribuiUsuarioNome(QStringLiteral("SYSDBA"));
        t.AtribuiUsuarioSenha(QStringLiteral("masterkey"));
        // The later steps use dmxmlfb2 without testing it, so a store that is missing or not
        // connected has to stop the run here.
        if (!e.dm.AbreBancoXml() || !dmxmlfb2 || !dmxmlfb2->BancoConectado())
            throw std::runtime_error("the NF-e store did not open");
    });

    // ---- the NF-e folders, one batch, as the import window runs it.
    passo(QStringLiteral("importação NF-e"), [&] {
        // The importer gets the store's connection parameters, not the open connection, and so
        // writes apart from the transaction held here.
        ImportacaoPastasXml run(dmxmlfb2->db.params(), pastasXml, QStringLiteral("ano de ") + ano);
        run.Executa();
        f.lidos = run.Resumo.lidos;
        f.falhaImportacao = run.Resumo.falhaLote + run.Resumo.falha;
        // The counts are by kind of document; the other kinds are left out, so importadas may be
        // lower than lidos.
        for (auto it = run.Resumo.contagens.cbegin(); it != run.Resumo.contagens.cend(); ++it)
            if (it.key() == QLatin1String("NOTA")) f.importadas += it.value();
        // Ends the transaction open since before the batch, so the count is not made on an older
        // view of the store. The second call after it leaves no transaction of the count behind
        // for the next step.
        dmxmlfb2->ConfirmaTransacao();
        f.notasNoArmazem = Conta(dmxmlfb2->db, dmxmlfb2->tr, QStringLiteral("SELECT COUNT(*) FROM X001_IDE"));
        dmxmlfb2->ConfirmaTransacao();
    });

    // ---- the texts of the imported files stored, from the import window's
    // page of imported files.
    passo(QStringLiteral("textos armazenados"), [&] {
        TFrIniDllXmlNfe2 janela;
        janela.MostraArquivosImportados();
        janela.GravaTextosDosXmls();
        const QString relato = janela.Memo9->toPlainText();
        // The number is taken from the window's own report: "textos gravados: 250;" gives 250.
        // Without that phrase the figure is -1, which tells a missing report from a run that
        // stored 0 texts. A report of more than one line is kept as an error even when the number
        // was found.
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("textos gravados: (\\d+);")).match(relato);
        f.textosGravados = m.hasMatch() ? m.captured(1).toInt() : -1;
        if (!m.hasMatch() || relato.count(QLatin1Char('\n')) > 0) f.erros << QStringLiteral("textos: ") + relato;
        dmxmlfb2->ConfirmaTransacao();
        f.textosNoArmazem = Conta(dmxmlfb2->db, dmxmlfb2->tr,
                                  QStringLiteral("SELECT COUNT(DISTINCT CODIGONFE) FROM X000_ARQXML_2"));
        dmxmlfb2->ConfirmaTransacao();
    });

    // ---- the year's SINTEGRA file, from the audit's SINTEGRA page: the
    // import asked for, the store's data kept.
    if (!arquivoSintegra.isEmpty()) passo(QStringLiteral("importação SINTEGRA"), [&] {
        Tdmdbemp& emp = *e.emp;
        // The shared settings are filled before the database is opened and name the audit's own
        // file and user, so the SINTEGRA rows land beside the audit's. The destructor clears them.
        VarDbImpSinte.Diretorio = emp.PastaBancoDeDados();
        VarDbImpSinte.Arquivo = emp.NomeArquivoBancoDeDados();
        VarDbImpSinte.Servidor = emp.Servidor();
        VarDbImpSinte.Usuario = emp.Usuario();
        VarDbImpSinte.Senha = emp.Senha();
        VarDbImpSinte.Cnpj = servico.Estab.CNPJ;
        VarDbImpSinte.Exercicio = servico.Exerc.StringAno();
        VarDbImpSinte.TextoServico = servico.TextoServico();
        Tdmdbsint& s = dmdbsint();
        s.AbreBancoDados();
        e.sintegraAberto = true;
        // "apaga dados atuais?": no.
        e.dialogos.answerNo();
        const ResultadoSintegra r = s.ImportaTxtSintegra(arquivoSintegra, nullptr);
        f.sintegraSituacao = r.TextoSituacao() + (r.motivo.isEmpty() ? QString() : QStringLiteral(": ") + r.motivo);
        f.sintegraLinhas = r.linhas;
        f.sintegra50 = r.linhasPorTabela.value(QStringLiteral("TIPO50"));
        f.sintegra54 = r.linhasPorTabela.value(QStringLiteral("TIPO54"));
        f.sintegra75 = r.linhasPorTabela.value(QStringLiteral("TIPO75"));
        // Code of the header record the import has just made; the lists below are asked for by it.
        const QString chave = QString::number(r.codTipo10);
        ui::DataSource* ds = s.AbreCsTipo50(chave, QString());
        f.sintegraValor50 = Soma(*ds->DataSet(), QStringLiteral("VALORTOTAL"), -2);
        f.sintegraIcms50 = Soma(*ds->DataSet(), QStringLiteral("VALORICMS"), -2);
        s.FechaQueryGenerico(ds);
        ds = s.AbreCsTipo54(chave, QString());
        f.sintegraValor54 = Soma(*ds->DataSet(), QStringLiteral("VALORPRODUTO"), -2);
        s.FechaQueryGenerico(ds);
    });

    // ---- the entry transfer: the list of notes not transferred, the run,
    // its steps over the whole tables and the completion of the items.
    passo(QStringLiteral("transferência de entradas"), [&] {
        ui::DataSource* ds = e.dm.AuditCsXmlEntNaoTranf2(cnpj, QString(), QString());
        TransfereXmlNotaEnt run(e.dm, *dmxmlfb2);
        const ResumoTransfXml r = run.Executa(*ds->DataSet());
        e.dm.FechaQueryGenerico(ds);
        f.entNotas = r.notas;
        f.entItens = r.itens;
        f.entFalhas = int(r.falhas.size());
        for (const auto& [codigo, motivo] : r.falhas) f.erros << QStringLiteral("entrada %1: %2").arg(codigo, motivo);
        // These run after the transfer because they work on the rows it has stored, and the items
        // are completed after the steps over the tables.
        TransfereXmlNotaEnt::PosEtapas(e.dm);
        TransfereXmlNotaEnt::CompletaItens(e.dm);
        f.entSemData = e.dm.QteNotasEntSemDataEntConfirm(servico.Estab.CODIGO);
        // entNotas counts what this run transferred, while this counts what the table holds. Since
        // the list names notes not yet transferred, a second run on the same folder may transfer 0
        // and still find the full number here.
        f.entNotasNoBanco = Conta(e.emp->db, e.emp->tr, QStringLiteral("SELECT COUNT(*) FROM AUD_ENT000_NOTAS"));
        f.entItensNoBanco = Conta(e.emp->db, e.emp->tr, QStringLiteral("SELECT COUNT(*) FROM AUD_ENT001_ITENS"));
    });

    // ---- the output transfer from its list.
    passo(QStringLiteral("transferência de saídas"), [&] {
        ui::DataSource* ds = e.dm.AuditCsXmlSaiNaoTranf(cnpj, QString(), QString());
        TransfereXmlNotaSai run(e.dm);
        const ResultadoTransfXmlSai r = run.Executa(*ds->DataSet(), servico.Estab.CODIGO, AliqPadraoProdXml());
        e.dm.FechaQueryGenerico(ds);
        f.saiNotas = r.transferidas;
        f.saiFalhas = r.falhas;
        f.erros << r.erros;
        f.saiNotasNoBanco = Conta(e.emp->db, e.emp->tr, QStringLiteral("SELECT COUNT(*) FROM AUD_SAI000_NOTAS"));
        f.saiItensNoBanco = Conta(e.emp->db, e.emp->tr, QStringLiteral("SELECT COUNT(*) FROM AUD_SAI001_ITENS"));
    });

    // ---- the year's ECF dump into the audit's store, as the ECF import
    // window runs it.
    if (!opcoes.arquivoEcf.isEmpty()) passo(QStringLiteral("importação ECF"), [&] {
        ImportacaoEcf run(e.emp->db.params(), {opcoes.arquivoEcf}, cnpj);
        run.Executa();
        // One file can bring several results; lines read and rows stored are added over them, the
        // stored ones table by table. A result not imported, or with failures, becomes an error
        // with its reason and the run goes on.
        for (const ecf::ResultadoEcf& r : run.Resultados) {
            f.ecfLinhasLidas += r.linhas;
            for (const int n : r.linhasPorTabela) f.ecfGravadas += n;
            if (r.situacao != ecf::SituacaoEcf::Importado || r.falhas)
                f.erros << QStringLiteral("ECF: ") + r.TextoSituacao() + QStringLiteral(" ") + r.motivo;
        }
        // The importer was given connection parameters and works outside this transaction. Ending
        // it and starting another lets the counts see the imported rows, and leaves an active
        // transaction for the steps that follow.
        if (e.emp->tr.InTransaction()) e.emp->tr.Commit();
        e.emp->tr.StartTransaction();
        f.ecfCuponsNoArmazem = Conta(e.emp->db, e.emp->tr, QStringLiteral("SELECT COUNT(*) FROM A114_REGE14"));
        f.ecfItensNoArmazem = Conta(e.emp->db, e.emp->tr, QStringLiteral("SELECT COUNT(*) FROM A115_REGE15"));
    });

    // ---- the store's ECFs and then its coupons into the audit's registers,
    // from the registers window's lists.
    if (!opcoes.arquivoEcf.isEmpty()) passo(QStringLiteral("transferência ECF"), [&] {
        const auto transfere = [&](ui::DataSource* ds, bool cupons) {
            TransfereEcfs run(e.dm);
            const ResumoTransfEcf r = cupons ? run.TransfereCupons(*ds->DataSet()) : run.TransfereEquipamentos(*ds->DataSet());
            e.dm.FechaQueryGenerico(ds);
            for (const auto& [codigo, motivo] : r.falhas)
                f.erros << QStringLiteral("ECF %1: %2").arg(codigo, motivo);
        };
        // The two calls must stay in this order: the coupon list is opened as the second call's
        // argument, hence after the equipment has been transferred and its list closed.
        transfere(e.dm.AudImportaEcfsDoTdm(QString()), false);
        transfere(e.dm.AudImpEcfCupDoTdm_2(QString()), true);
        f.ecfEquipamentos = Conta(e.emp->db, e.emp->tr, QStringLiteral("SELECT COUNT(*) FROM AUD050_ECF_CAD"));
        f.ecfCuponsNoBanco = Conta(e.emp->db, e.emp->tr, QStringLiteral("SELECT COUNT(*) FROM AUD051_ECF_CUPONS"));
        f.ecfItensNoBanco = Conta(e.emp->db, e.emp->tr, QStringLiteral("SELECT COUNT(*) FROM AUD052_ECF_CUPONS_PROD"));
        fb::Query q(e.emp->db, &e.emp->tr);
        q.setSql(QStringLiteral("SELECT VLRTOTLIQ FROM AUD052_ECF_CUPONS_PROD"));
        q.Open();
        f.ecfValorItens = Soma(q, QStringLiteral("VLRTOTLIQ"), -2);
        q.Close();
    });
    // ---- the stock survey of the year, every product.
    passo(QStringLiteral("levantamento de estoque"), [&] {
        ui::DataSource* ds = e.dm.AudEstoqueTotaisItens(true, QStringLiteral("01/01/") + ano,
                                                        QStringLiteral("31/12/") + ano, 0, 0, QString());
        fb::Query& q = *ds->DataSet();
        // Quantities are kept with four decimals and values with two, so 1.5 units is 15000 and
        // 1.50 in money is 150. The extra pass after the sums counts the rows, each pass starting
        // again from the first one.
        f.estoqueQtdEntradas = Soma(q, QStringLiteral("QTE_ENTRADAS"), -4);
        f.estoqueQtdSaidas = Soma(q, QStringLiteral("QTE_SAIDAS"), -4);
        f.estoqueVlrEntradas = Soma(q, QStringLiteral("VLR_ENTRADAS"), -2);
        for (q.First(); !q.Eof(); q.Next()) ++f.estoqueLinhas;
        e.dm.FechaQueryGenerico(ds);
    });

    // ---- the monthly partial-anticipation summary, by both forms of
    // calculation, every year and the year alone.
    passo(QStringLiteral("resumos da antecipação"), [&] {
        // An empty year asks for every year. The sum is taken before the list is closed, as
        // closing it gives up the dataset.
        const auto resumo = [&](const char* forma, const QString& anoPedido) {
            TBaseOpcRelAnt o;
            o.Inscricao = servico.Estab.INSCRICAOESTADUAL;
            o.CodEstab = servico.Estab.CODIGO;
            o.Ano = anoPedido;
            o.FormaCalculo = QLatin1String(forma);
            ui::DataSource* ds = e.dm.AntecParcResumo_3(o);
            const int64_t s = Soma(*ds->DataSet(), QLatin1String(resumoantparc::AntDevida), -2);
            e.dm.FechaQueryGenerico(ds);
            return s;
        };
        f.antParcial1 = resumo("1", QString());
        f.antParcial2 = resumo("2", QString());
        f.antParcial1Ano = resumo("1", ano);
    });

    // ---- the ICMS apportionment of every month, as its window sums it.
    passo(QStringLiteral("apuração do ICMS"), [&] {
        for (int mes = 1; mes <= 12; ++mes) {
            int semData = 0;
            ui::DataSource* ent =
                e.dm.AudApuracaoIcmsEntradas(ano, QString::number(mes), servico.Estab.CODIGO, QString(), &semData);
            f.apuVcEntradas += Soma(*ent->DataSet(), QStringLiteral("VC"), -2);
            f.apuCreditos += Soma(*ent->DataSet(), QStringLiteral("CREDITO_ADMITIDO"), -2);
            e.dm.FechaQueryGenerico(ent);
            // Takes the largest of the monthly counts and not their sum: 3, 5 and 2 give 5. A note
            // without date reported in several months is thus not counted several times.
            f.apuEntSemData = std::max(f.apuEntSemData, semData);
            ui::DataSource* sai = e.dm.AudApuracaoIcmsSaidas(ano, QString::number(mes), servico.Estab.CODIGO, QString());
            f.apuVcSaidas += Soma(*sai->DataSet(), QStringLiteral("VC"), -2);
            f.apuDebitos += Soma(*sai->DataSet(), QStringLiteral("ICMS"), -2);
            e.dm.FechaQueryGenerico(sai);
        }
        // The balance's debits, month by month as the procedure sums them.
        ui::DataSource* saldo = e.dm.CsApuracaoSaldoIcmsAnterior2(ano, QStringLiteral("12"));
        fb::Query& q = *saldo->DataSet();
        // One request, for month 12, brings the rows of the balance; rows of another year are
        // passed over so that the total is of the exercise alone.
        for (q.First(); !q.Eof(); q.Next())
            if (q.FieldByName(QStringLiteral("ANO")).AsInteger() == anoatacadista::kAno)
                f.apuDebSai += q.FieldByName(QStringLiteral("DEB_SAI")).AsDecimal().rescaled(-2).value;
        e.dm.FechaQueryGenerico(saldo);
    });
    // ---- the notes the apportionment of the months names beside them, as
    // its window reads them over a run of the twelve months: the entry notes
    // no month of the exercise credits and the output notes each month's
    // lines leave out, each list once.
    passo(QStringLiteral("notas fora da apuração"), [&] {
        f.apuForaExercicio = NotasForaApuracaoIcms(e.dm, servico.Estab.CODIGO).Quantidade();
        // Runs for its time alone: the list it returns is not kept in any figure.
        NotasSaidaForaApuracaoIcmsAno(e.dm, servico.Estab.CODIGO, ano);
    });
    // ---- the apportionment's yearly view of the establishment, entries and
    // exits, as its window shows them.
    passo(QStringLiteral("apuração anual"), [&] {
        ui::DataSource* ent = e.dm.AudApuracaoIcmsEstabAno(ano, servico.Estab.CODIGO, QString());
        f.anualCreditos = Soma(*ent->DataSet(), QStringLiteral("TOTAL_CREDICMS_ADMITIDO"), -2);
        e.dm.FechaQueryGenerico(ent);
        ui::DataSource* sai = e.dm.AudApuracaoIcmsSaiEstabAno(ano, servico.Estab.CODIGO, QString());
        f.anualVcSaidas = Soma(*sai->DataSet(), QStringLiteral("TOTAL_VC"), -2);
        f.anualDebitos = Soma(*sai->DataSet(), QStringLiteral("TOTAL_ICMS"), -2);
        e.dm.FechaQueryGenerico(sai);
    });

    // ---- the indication grid for anticipations of the year, every type,
    // as the audits window fills it.
    passo(QStringLiteral("grade de indicação"), [&] {
        ui::DataSource* ds = e.dm.NovaGradeIndicaAntec(0, false, ano, QString(), TInfFiltro(), QString());
        fb::Query& q = *ds->DataSet();
        f.indValor = Soma(q, QStringLiteral("VALORPRODUTO"), -2);
        for (q.First(); !q.Eof(); q.Next()) ++f.indLinhas;
        e.dm.FechaQueryGenerico(ds);
    });

    // ---- the notes the grid leaves out, as its window names them.
    passo(QStringLiteral("notas fora da grade"), [&] {
        f.indFora = NotasForaIndicaAntec(e.dm, 0, ano, QString(), TInfFiltro()).Quantidade();
    });

    // ---- the notes the cash book of models 1 and 2 leaves out, as the cash
    // window reads them: the year (its months and its movement) and each
    // month (its days and its movement).
    passo(QStringLiteral("notas fora do caixa"), [&] {
        // Month 0 stands for the whole year and is passed as an empty text, so each model makes 13
        // readings and the two together 26. caixaPiorMs keeps the slowest single one, and the
        // count is kept just for model 2 over the year.
        for (int modelo : {1, 2})
            for (int mes = 0; mes <= 12; ++mes) {
                QElapsedTimer t;
                t.start();
                const NotasDeixadas d = NotasForaCaixa(e.dm, modelo, ano, mes ? QString::number(mes) : QString());
                f.caixaPiorMs = std::max(f.caixaPiorMs, int(t.elapsed()));
                if (modelo == 2 && mes == 0) f.caixaForaAno = d.Quantidade();
            }
    });

    // ---- the cash book of models 1 and 2 level by level, as its window
    // opens them: a day's rows, a month's days, a month's rows and the
    // year's rows, each read to its end.
    passo(QStringLiteral("livro caixa"), [&] {
        // The caller starts the clock before calling, and the query is opened while the arguments
        // are evaluated, so the time covers opening, reading to the end and closing. Times keep
        // the larger value and rows add up: 40 ms and 65 ms in the same member give 65, while 10
        // and 12 rows give 22.
        const auto le = [&](ui::DataSource* ds, int& ms, QElapsedTimer& t, int* linhas) {
            fb::Query& q = *ds->DataSet();
            int n = 0;
            for (q.First(); !q.Eof(); q.Next()) ++n;
            e.dm.FechaQueryGenerico(ds);
            ms = std::max(ms, int(t.elapsed()));
            if (linhas) *linhas += n;
        };
        // A day inside month 3, the month that the next two levels open.
        const QString dia = QStringLiteral("15/03/") + ano;
        for (int modelo : {1, 2}) {
            Tdmarquivos::CaixaSemData semData;
            QElapsedTimer t;
            t.start();
            le(modelo == 1 ? e.dm.AudCsCaixaProcDetDiaM1(dia) : e.dm.AudCsCaixaProcDetDiaM2(dia, &semData),
               modelo == 1 ? f.caixaDiaM1Ms : f.caixaDiaM2Ms, t, &f.caixaLinhasDia);
            // Restarted before each level, since le reads the clock but does not set it back;
            // otherwise a level would also carry the time of those before it.
            t.restart();
            le(modelo == 1 ? e.dm.AudCsCaixaProcTotDiaM1(ano, QStringLiteral("3"))
                           : e.dm.AudCsCaixaProcTotDiaM2(ano, QStringLiteral("3"), &semData),
               f.caixaDiasMesMs, t, nullptr);
            t.restart();
            le(modelo == 1 ? e.dm.AudCsCaixaProcDetMesM1(ano, QStringLiteral("3"))
                           : e.dm.AudCsCaixaProcDetMesM2(ano, QStringLiteral("3"), &semData),
               f.caixaMovMesMs, t, &f.caixaLinhasMes);
            t.restart();
            le(modelo == 1 ? e.dm.AudCsCaixaProcM1(QString(), ano, QString())
                           : e.dm.AudCsCaixaProcM2(QString(), ano, QString(), &semData),
               f.caixaMovAnoMs, t, &f.caixaLinhasAno);
        }
    });

    // ---- the printed summary of the year's stock survey, as its window
    // prints it, written to a PDF file.
    passo(QStringLiteral("relatório de estoque"), [&] {
        ui::DataSource* ds = e.dm.AudEstoqueTotaisItens(true, QStringLiteral("01/01/") + ano,
                                                        QStringLiteral("31/12/") + ano, 0, 0, QString());
        const QString titulo = QStringLiteral("RESUMO DO ESTOQUE APURADO NO PERÍODO DE 01/01/") + ano +
                               QStringLiteral(" A 31/12/") + ano + QStringLiteral("    -    TODOS");
        const report::Layout l = relatestoque::LayoutResumo(relatestoque::ColunasItens(), titulo, QStringLiteral("0"));
        auto linhas = report::QuerySource(*ds->DataSet());
        // As the window's preview lays it out: a page at a time, into a store.
        const report::Document d = report::GenerateStored(l, *linhas);
        // Closed after the document is generated, because the row source reads from this dataset.
        // The pages are in the document's store by then, so counting and writing them needs no
        // open query.
        e.dm.FechaQueryGenerico(ds);
        f.estoqueRelPaginas = d.pageCount();
        for (const QString& diag : d.diagnostics) f.erros << QStringLiteral("relatório de estoque: ") + diag;
        if (!d.writePdf(e.raiz + QStringLiteral("/estoque.pdf")))
            f.erros << QStringLiteral("relatório de estoque: o PDF não foi gravado");
    });

    // ---- a batch of the year's notes printed by the DANFE printer, each
    // to a PDF file.
    passo(QStringLiteral("DANFEs em lote"), [&] {
        QStringList lote;
        // One in each kUmDanfeEm of each folder, taken as the folder is read:
        // the year's names are never held, so the step's memory is the
        // printer's.
        for (const QString& pasta : pastasXml) {
            QDirIterator it(pasta, {QStringLiteral("*.xml")}, QDir::Files);
            // The count starts again in each folder, so a folder with any matching file gives at
            // least its first. Were kUmDanfeEm 100, a folder of 250 files would give those at 0,
            // 100 and 200.
            for (qsizetype i = 0; it.hasNext(); ++i) {
                const QString nome = it.next();
                if (i % kUmDanfeEm == 0) lote << nome;
            }
        }
        const QString lista = e.raiz + QStringLiteral("/danfes.txt");
        QFile l(lista);
        if (!l.open(QIODevice::WriteOnly) || l.write(lote.join(QLatin1Char('\n')).toUtf8()) < 0)
            throw std::runtime_error("the DANFE batch's list cannot be written");
        // Closed before the printer starts, so the list is written out in full when the other
        // program opens it.
        l.close();
        QProcess impressora;
        // Keeps the printer's error output apart from the name=value lines read below.
        impressora.setProcessChannelMode(QProcess::SeparateChannels);
        impressora.start(QCoreApplication::applicationDirPath() + QStringLiteral("/ano_danfes"),
                         {lista, e.raiz + QStringLiteral("/danfes")});
        // Waits without a time limit, since a batch may take long. The wait also collects the
        // child, without which getrusage in passo would not include its memory.
        if (!impressora.waitForStarted() || !impressora.waitForFinished(-1))
            throw std::runtime_error("the DANFE printer's batch did not run");
        for (const QString& linha : QString::fromUtf8(impressora.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            // Takes what follows the first equals sign, later ones included: "falha=a=b" gives
            // "a=b". Lines with other names are ignored, and a figure the printer does not mention
            // keeps the value it had.
            const QString valor = linha.section(QLatin1Char('='), 1);
            if (linha.startsWith(QLatin1String("arquivos="))) f.danfeArquivos = valor.toInt();
            else if (linha.startsWith(QLatin1String("pdfs="))) f.danfePdfs = valor.toInt();
            else if (linha.startsWith(QLatin1String("paginas="))) f.danfePaginas = valor.toInt();
            else if (linha.startsWith(QLatin1String("falha="))) f.erros << QStringLiteral("DANFE: ") + valor;
        }
    });
}

}  // namespace percursoano
