// The files of the NCM register window's sections page: the NCM tables text
// file, the older CSV layouts, the copy without blank lines and the list of
// sections.
//
// Every import asks its questions first, then reads and checks the whole
// file and writes it on a worker thread of its own connection, in one
// transaction: emptying, every row and the key generators set to the
// highest keys. A bad line, a refusal of the database or a cancel leaves
// every table as it was. The page shows the progress, a cancel button and
// the import's log; one summary closes it, and no dialog is shown while the
// worker runs.

#include "registers/TFrCadNcm.h"
#include "common/PerguntaSeAbre.h"
#include "common/EsperaGravacao.h"
#include "common/ReservaImportacao.h"
#include "common/TFrAguarde.h"
#include "common/EsperaTrabalho.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "db/application/NcmArquivos.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/BoundCommand.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "text/LeitorLinhas.h"
#include "text/TextoNaJanela.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "text/EscritorArquivo.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include <map>
#include <memory>

using namespace Geralbrevanton;

namespace {

// Suggested both when exporting (Button12Click) and when importing (Button13Click), so a round
// trip meets the same file name; the user may choose another.
const QString kArquivoTabelas = QStringLiteral("NOVO_NCM_TABELAS_COMPLETO.TXT");
const QString kFiltroTabelas = QStringLiteral("ARQUIVOS TXT (*.TXT);;TODOS OS ARQUIVOS (*.*)");
const QString kFiltroSecoesExporta = QStringLiteral("arquivos TXT (*.txt);;todos os arquivos (*.*)");
const QString kFiltroSecoesImporta =
    QStringLiteral("arquivos TXT (*.txt);;arquivos CSV (*.CSV);;todos os arquivos (*.*)");
// Bad lines named in the summary box; the log lists all of them.
constexpr int kErrosNaMensagem = 20;

// Throws instead of handing out a null module, so the handlers can use the reference without
// testing it.
Tdmarquivosapl& ModuloApl() {
    if (!dmarquivosapl) throw Rotinasgerais::Erro(QStringLiteral("módulo de consultas da aplicação inexistente"));
    return *dmarquivosapl;
}

// The open dialog of the audit query module, which the CSV pipeline
// borrows; the application module's when the audit module is not there.
ui::FileDialog& DialogoAbreAuditoria() { return dmarquivos ? dmarquivos->OpenDialog1 : ModuloApl().OpenDialog1; }

// The two error classes give their message as a QString; for any other exception the text of
// what() is read as UTF-8. importaNcm uses it to turn what the worker caught into text for the
// window.
QString MensagemFalha(const std::exception& e) {
    if (const auto* f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    if (const auto* r = dynamic_cast<const Rotinasgerais::Erro*>(&e)) return r->message();
    return QString::fromUtf8(e.what());
}

// The rows of one table as text, ordered by CODIGO, through its list query.
using Linhas = std::vector<QStringList>;
using ListaNivelNcm = ui::DataSource* (Tdmarquivosapl::*)(const QString& codigo, const QString& ordem);

// The level is the index of TFrCadNcm::Nivel, so the order of this table must follow that enum.
// Entry 0 is null because the sections' list takes no parent code and has another signature; the
// conditional below handles level 0 before the table is consulted.
Linhas LeTabela(Tdmarquivosapl& dm, int nivel) {
    static const ListaNivelNcm listas[] = {nullptr,
                                           &Tdmarquivosapl::NcmCadCapitulos,
                                           &Tdmarquivosapl::NcmCadPosicoes,
                                           &Tdmarquivosapl::NcmCadSubPosic_5,
                                           &Tdmarquivosapl::NcmCadSubPosic_6,
                                           &Tdmarquivosapl::NcmCadItens,
                                           &Tdmarquivosapl::NcmCadSubItens};
    ui::DataSource* ds = nivel == 0 ? dm.NcmCadSecoes(QString()) : (dm.*listas[nivel])(QString(), QString());
    Linhas r;
    try {
        // Each row is copied into strings, so the result stays valid after the query goes back to
        // the pool. Column order is that of the query; Button8Click relies on column 0 being the
        // row's key and column 1 its parent's.
        fb::ForEachRow(*ds->DataSet(), [&r](const fb::Query& q) {
            QStringList l;
            for (int i = 0; i < q.FieldCount(); ++i) l << q.Fields(i).AsString();
            r.push_back(l);
        });
    } catch (...) {
        // The pooled query is given back on this path too; without it a failed read would keep the
        // query taken.
        dm.FechaQueryGenerico(ds);
        throw;
    }
    dm.FechaQueryGenerico(ds);
    return r;
}

// The record code that opens each exported line, indexed by level: "00001" for a section, "00007"
// for a sub-item. Changing the order here or in the Nivel enum alone would label rows with another
// level's code.
const char* const kCodigosArvore[] = {"00001", "00002", "00003", "00004", "00005", "00006", "00007"};

// A separator goes before each value and none after the last, so a code with three values gives
// three separators. alterados is passed by reference and accumulates over all the lines of one
// export; the caller sets it to zero once.
QString LinhaExportada(const char* codigo, const QStringList& valores, bool apara, int& alterados) {
    QString l = QLatin1String(codigo);
    for (const QString& v : valores) l += SeparadorCampos + NcmArquivos::ValorGravado(v, apara, alterados);
    return l;
}

// Silent when nothing was replaced. Called after the file has been written, so the user learns
// that the file's texts differ from the tables' before being asked whether to open it.
void RelataAlterados(int alterados) {
    if (alterados == 0) return;
    ui::ShowMessage(QString::number(alterados) +
                    QStringLiteral(" texto(s) com \"|\" ou quebra de linha: gravado(s) com \"/\" no lugar de \"|\" e "
                                   "um espaço no lugar de cada quebra de linha"));
}

}  // namespace

// What one import does, and what came of it.
struct TFrCadNcm::ImportacaoNcm {
    // Not owned, and dereferenced without a test by importaNcm and its worker, so each import
    // handler sets it before the call.
    const NcmArquivos::Leiaute* leiaute = nullptr;
    QString arquivo;
    // Tables emptied before the rows are written. Button46Click leaves it empty, which is what
    // makes its import add to the sections instead of replacing them.
    QStringList esvazia;
    // Tables whose key generators are set after the rows; the replacing imports use the same list
    // as esvazia.
    QStringList generators;
    // Sections added to those there: a section already present refuses the
    // file.
    bool secoesNovas = false;
    QString concluida;  // first line of the summary of a success

    // From here down the fields are results. The worker fills them and the window's thread reads
    // them after EsperaTrabalho has returned, so they need no lock.
    NcmArquivos::Leitura leitura;
    NcmArquivos::Gravacao gravacao;
    // One text for each line of the file whose section is already in the table; a single entry is
    // enough for nothing to be written.
    QStringList existentes;
    bool interrompida = false;
    // Empty means no failure. A refusal for bad lines or for sections already present is told by
    // leitura.erros and existentes instead.
    QString falha;
    // What the cleanup of an interrupted run said before this one.
    QStringList ditoNaLimpeza;
};

// ================================================================ building

void TFrCadNcm::montaArquivos() {
    // The sections page must already exist with a QVBoxLayout: the static_casts below do not check
    // the type. Rows are appended in order, buttons first, then the progress line, then the log.
    registros::CadastroPagina* p = Paginas[Secoes];
    const auto botao = [p](const char* nome, const QString& rotulo) {
        auto* b = new QPushButton(rotulo, p);
        b->setObjectName(QString::fromLatin1(nome));
        // In a QDialog a push button is auto-default unless told otherwise, and Enter could then
        // press it; here that could start an import.
        b->setAutoDefault(false);
        return b;
    };
    auto* linha = new QHBoxLayout;
    auto* novo = new QGroupBox(QStringLiteral(" Novo Importa Exporta "), p);
    novo->setObjectName(QStringLiteral("GroupBoxNovoImportaExporta"));
    auto* ln = new QHBoxLayout(novo);
    Button12 = botao("Button12", QStringLiteral("Exporta Tabs NCMs"));
    Button13 = botao("Button13", QStringLiteral("Importa"));
    ln->addWidget(Button12);
    ln->addWidget(Button13);
    auto* completo = new QGroupBox(QStringLiteral(" Export/Importa completo "), p);
    completo->setObjectName(QStringLiteral("GroupBoxExportImportaCompleto"));
    auto* lc = new QHBoxLayout(completo);
    Button8 = botao("Button8", QStringLiteral("EXPORTA Tabelas NCM CSV"));
    Button57 = botao("Button57", QStringLiteral("Importa"));
    lc->addWidget(Button8);
    lc->addWidget(Button57);
    Button58 = botao("Button58", QStringLiteral("Retira Linhas Vazias"));
    Button7 = botao("Button7", QStringLiteral("Importa tabelas NCM CSV"));
    Button45 = botao("Button45", QStringLiteral("Exporta Txt"));
    Button46 = botao("Button46", QStringLiteral("Importa Txt"));
    linha->addWidget(novo);
    linha->addWidget(completo);
    for (QPushButton* b : {Button58, Button7, Button45, Button46}) linha->addWidget(b);
    linha->addStretch();
    static_cast<QVBoxLayout*>(p->layout())->addLayout(linha);

    auto* andamento = new QHBoxLayout;
    ProgressBarNcm = new QProgressBar(p);
    ProgressBarNcm->setObjectName(QStringLiteral("ProgressBarNcm"));
    LabelContaLinhas = new QLabel(QStringLiteral("linhas gravadas:"), p);
    LabelContaLinhas->setObjectName(QStringLiteral("LabelContaLinhas"));
    LabelLinhas = new QLabel(QStringLiteral("0"), p);
    LabelLinhas->setObjectName(QStringLiteral("LabelLinhas"));
    ButtonInterrompeNcm = botao("ButtonInterrompeNcm", QStringLiteral("Interrompe"));
    andamento->addWidget(ProgressBarNcm, 1);
    andamento->addWidget(LabelContaLinhas);
    andamento->addWidget(LabelLinhas);
    andamento->addWidget(ButtonInterrompeNcm);
    static_cast<QVBoxLayout*>(p->layout())->addLayout(andamento);
    MemoLogNcm = new QPlainTextEdit(p);
    MemoLogNcm->setObjectName(QStringLiteral("MemoLogNcm"));
    MemoLogNcm->setReadOnly(true);
    // Holds the log to 120 pixels, leaving the height to the rest of the page; a longer log
    // scrolls.
    MemoLogNcm->setMaximumHeight(120);
    MemoLogNcm->setVisible(false);
    static_cast<QVBoxLayout*>(p->layout())->addWidget(MemoLogNcm);
    // An import shows these four and hides them when it ends; the exports use the bar alone. The
    // log is hidden separately, because once an import has shown it, it stays on the page.
    for (QWidget* w : std::initializer_list<QWidget*>{ProgressBarNcm, LabelContaLinhas, LabelLinhas, ButtonInterrompeNcm})
        w->setVisible(false);

    const std::pair<QPushButton*, void (TFrCadNcm::*)()> ligacoes[] = {
        {Button12, &TFrCadNcm::Button12Click}, {Button13, &TFrCadNcm::Button13Click},
        {Button7, &TFrCadNcm::Button7Click},   {Button8, &TFrCadNcm::Button8Click},
        {Button57, &TFrCadNcm::Button57Click}, {Button58, &TFrCadNcm::Button58Click},
        {Button45, &TFrCadNcm::Button45Click}, {Button46, &TFrCadNcm::Button46Click},
    };
    // The member pointer is copied into the closure by an init-capture, since it comes from a
    // structured binding and the closure outlives this loop.
    for (const auto& [b, h] : ligacoes)
        connect(b, &QPushButton::clicked, this, [this, h = h] { registros::ExecutaTratando([this, h] { (this->*h)(); }); });
    // Connected without ExecutaTratando: the handler just sets a flag, so it has no error to deal
    // with.
    connect(ButtonInterrompeNcm, &QPushButton::clicked, this, [this] { ButtonInterrompeNcmClick(); });
}

// ================================================================= exports

void TFrCadNcm::Button12Click() {
    // All seven tables are read before the file is written, so a failed read leaves an existing
    // file of that name as it was.
    Tdmarquivosapl& dm = ModuloApl();
    dm.SaveDialog1.InitialDir = Rotinasgerais::PastaExportaTxt();
    dm.SaveDialog1.Filter = kFiltroTabelas;
    dm.SaveDialog1.FileName = kArquivoTabelas;
    if (!dm.SaveDialog1.Execute()) return;
    const QString nome = dm.SaveDialog1.FileName;
    if (!Rotinasgerais::Pergunta(QStringLiteral("EXPORTA dados para ") + nome)) return;
    std::vector<Linhas> tabelas;
    int total = 0;
    for (int n = 0; n < NumeroNiveis; ++n) {
        tabelas.push_back(LeTabela(dm, n));
        total += int(tabelas.back().size());
    }
    // With empty tables the maximum would be 0, and QProgressBar shows a 0 to 0 range as a busy
    // indicator; 1 keeps it an ordinary bar.
    ProgressBarNcm->setRange(0, qMax(1, total));
    ProgressBarNcm->setValue(0);
    ProgressBarNcm->setVisible(true);
    QStringList linhas;
    int alterados = 0;
    // The file goes level by level: every section, then every chapter, down to the sub-items. A
    // parent therefore comes before its children, though not next to them as in Button8Click.
    for (int n = 0; n < NumeroNiveis; ++n)
        for (const QStringList& r : tabelas[size_t(n)]) {
            linhas << LinhaExportada(kCodigosArvore[n], r, true, alterados);
            ProgressBarNcm->setValue(ProgressBarNcm->value() + 1);
        }
    try {
        // An exception would skip the hiding at the end of the method, so the bar is hidden in the
        // catch before the error goes on.
        Rotinasgerais::GravaLinhasTexto(nome, linhas);
    } catch (...) {
        ProgressBarNcm->setVisible(false);
        throw;
    }
    RelataAlterados(alterados);
    Rotinasgerais::PerguntaSeAbre(QStringLiteral("arquivo exportado para ") + nome + QStringLiteral(". quer vê-lo"), nome);
    ProgressBarNcm->setValue(0);
    ProgressBarNcm->setVisible(false);
}

// Writes the tree depth first: a section, its first chapter with everything below it, then the
// next chapter. Values go out with apara false, where Button12Click passes true.
void TFrCadNcm::Button8Click() {
    Tdmarquivosapl& dm = ModuloApl();
    dm.SaveDialog1.InitialDir = Rotinasgerais::PastaExportaExcel();
    dm.SaveDialog1.FileName = QStringLiteral("NCM_TABELAS_COMPLETO.csv");
    if (!dm.SaveDialog1.Execute()) return;
    const QString nome = dm.SaveDialog1.FileName;
    if (!Rotinasgerais::Pergunta(QStringLiteral("EXPORTA dados para ") + nome)) return;
    // Each level read once, its rows grouped under their parent's key in
    // CODIGO order: the walk below writes what a walk opening the children of
    // every row would write.
    std::vector<Linhas> tabelas;
    // Indexed by the children's level, so entry 0 stays empty: sections have no parent. The lists
    // hold pointers into tabelas, which are taken after its last push_back; adding to or changing
    // tabelas afterwards could leave them dangling.
    std::vector<std::map<QString, std::vector<const QStringList*>>> filhos(NumeroNiveis);
    int total = 0;
    for (int n = 0; n < NumeroNiveis; ++n) {
        tabelas.push_back(LeTabela(dm, n));
        total += int(tabelas.back().size());
    }
    // Column 1 holds the parent's key. Rows arrive in CODIGO order and are appended, so each group
    // keeps that order. value() gives an empty string, not a fault, if a row has fewer columns.
    for (int n = 1; n < NumeroNiveis; ++n)
        for (const QStringList& r : tabelas[size_t(n)]) filhos[size_t(n)][r.value(1)].push_back(&r);
    ProgressBarNcm->setRange(0, qMax(1, total));
    ProgressBarNcm->setValue(0);
    ProgressBarNcm->setVisible(true);
    QStringList linhas;
    int alterados = 0;
    // A std::function because the lambda calls itself. The recursion goes one level deeper per
    // call, so it is at most seven calls deep.
    std::function<void(int, const QStringList&)> escreve = [&](int n, const QStringList& r) {
        linhas << LinhaExportada(kCodigosArvore[n], r, false, alterados);
        ProgressBarNcm->setValue(ProgressBarNcm->value() + 1);
        // Sub-items end the walk. Without this test n = 6 would read filhos[7], past the end of
        // the vector.
        if (n + 1 >= NumeroNiveis) return;
        const auto& abaixo = filhos[size_t(n + 1)];
        const auto it = abaixo.find(r.value(0));
        // A row without children has no entry in the map; find() leaves the map unchanged, where
        // operator[] would insert an empty group.
        if (it == abaixo.end()) return;
        for (const QStringList* f : it->second) escreve(n + 1, *f);
    };
    for (const QStringList& s : tabelas[0]) escreve(0, s);
    try {
        Rotinasgerais::GravaLinhasTexto(nome, linhas);
    } catch (...) {
        ProgressBarNcm->setVisible(false);
        throw;
    }
    RelataAlterados(alterados);
    // Counts the lines written and not total: the walk reaches a row through its parent, so a row
    // whose parent key matches no row of the level above is counted in total but has no line.
    Rotinasgerais::PerguntaSeAbre(
        QString::number(linhas.size()) + QStringLiteral(" registros exportado para ") + nome + QStringLiteral("\nQuer vê-lo"), nome);
    ProgressBarNcm->setVisible(false);
}

void TFrCadNcm::Button58Click() {
    ui::FileDialog& dlg = DialogoAbreAuditoria();
    dlg.InitialDir = Rotinasgerais::PastaExportaExcel();
    dlg.FileName = QStringLiteral("NCM_TABELAS_COMPLETO.csv");
    if (!dlg.Execute()) return;
    const QString nome = dlg.FileName;
    const QFileInfo fi(nome);
    // The copy goes beside the source, and the source is kept. completeBaseName drops just the
    // last suffix: NCM_TABELAS_COMPLETO.csv gives NCM_TABELAS_COMPLETO2.txt, the name that
    // Button57Click suggests for its import.
    const QString saida = fi.dir().filePath(fi.completeBaseName() + QStringLiteral("2.txt"));
    const std::optional<QByteArray> bytesLidos = text::LeArquivoInteiro(nome);
    if (!bytesLidos) {
        ui::ShowMessage(QStringLiteral("arquivo ") + nome + QStringLiteral(" não pode ser aberto para leitura"));
        return;
    }
    const QByteArray conteudo = *bytesLidos;
    // Each line as it stands, its line end with it; a line holding a NUL
    // and a last line without its end (the file may have been cut) are left
    // out, and named.
    QByteArray copia;
    text::LeitorLinhas leitor(conteudo, text::EntregaUtf8::ComoEstao);
    QByteArrayView linha;
    // Start of the current line in conteudo. The copy is cut from the original bytes between two
    // offsets, not from linha, so each line keeps its own line end. For "ab\r\n\r\ncd\n" the
    // ranges are 0 to 4, 4 to 6 and 6 to 9; the middle one is blank and is dropped.
    qint64 inicio = 0;
    while (leitor.Proxima(linha)) {
        const qint64 fim = leitor.BytesLidos();
        // trimmed() makes a line of spaces or tabs count as blank too. fromRawData wraps the line
        // without copying it, which is fine because the array is used just within this test.
        if (!leitor.LinhaTemNul() && leitor.FimDeLinha() &&
            !QByteArray::fromRawData(linha.data(), linha.size()).trimmed().isEmpty())
            copia += conteudo.mid(inicio, fim - inicio);
        // Moves on for dropped lines as well; otherwise the next kept line would carry the dropped
        // bytes with it.
        inicio = fim;
    }
    // Taken after the loop, since the reader gathers its warnings while it goes through the lines.
    const QStringList deixadas = leitor.Relatorio().Avisos();
    if (QString erro; !text::GravaArquivo(saida, copia, &erro)) {
        ui::ShowMessage(erro);
        return;
    }
    QString texto = QStringLiteral("arquivo convertido: linhas vazias retiradas para formar o arquivo ") + saida;
    if (!deixadas.isEmpty()) texto += QStringLiteral("\nlinhas não copiadas:\n") + deixadas.join(QLatin1Char('\n'));
    ui::ShowMessage(texto);
}

void TFrCadNcm::Button45Click() {
    Tdmarquivosapl& dm = ModuloApl();
    dm.SaveDialog1.Filter = kFiltroSecoesExporta;
    dm.SaveDialog1.InitialDir = Rotinasgerais::PastaExportaTxt();
    dm.SaveDialog1.FileName = QStringLiteral("ExportaNCM_Secoes.txt");
    if (!dm.SaveDialog1.Execute()) return;
    // The export takes its rows from the page's grid, so the grid needs a query first; one that is
    // already bound is exported as it stands.
    if (!DBGrid1->dataSource()) MostraSecoes(QString());
    Rotinasgerais::ExportaDataSetTxt(dm.SaveDialog1.FileName, *DBGrid1->DataSet(), false);
}

// ================================================================= imports

void TFrCadNcm::Button13Click() {
    // Two questions come before the file dialog and one, naming the file, after it. A "no" or a
    // cancelled dialog at any of these steps returns before importaNcm is called, with the tables
    // untouched.
    Tdmarquivosapl& dm = ModuloApl();
    dm.OpenDialog1.InitialDir = Rotinasgerais::PastaExportaTxt();
    dm.OpenDialog1.Filter = kFiltroTabelas;
    dm.OpenDialog1.FileName = kArquivoTabelas;
    if (!Rotinasgerais::Pergunta(QStringLiteral("CUIDADO !!!"))) return;
    if (!Rotinasgerais::Pergunta(QStringLiteral("Você pretende esvaziar as tabelas de NCMs para preenchê-las com novos "
                                                "registros a serem importados")))
        return;
    if (!dm.OpenDialog1.Execute()) return;
    const QString nome = dm.OpenDialog1.FileName;
    if (!Rotinasgerais::Pergunta(QStringLiteral("IMPORTA dados para ") + nome)) return;
    const std::optional<QByteArray> bytesLidos = text::LeArquivoInteiro(nome);
    if (!bytesLidos) return;
    ImportacaoNcm imp;
    imp.leiaute = &NcmArquivos::TabelasTexto();
    imp.arquivo = nome;
    // The unified table is not in the file and keeps its rows.
    imp.esvazia = imp.generators = NcmArquivos::TabelasArvore();
    imp.concluida = QStringLiteral("importação de registros das tabelas NCMs concluída");
    importaNcm(imp, *bytesLidos);
}

void TFrCadNcm::Button7Click() {
    Tdmarquivosapl& dm = ModuloApl();
    dm.OpenDialog1.InitialDir = Rotinasgerais::PastaExportaExcel();
    dm.OpenDialog1.FileName = QStringLiteral("NCM_exportado 3.csv");
    if (!dm.OpenDialog1.Execute()) return;
    const QString nome = dm.OpenDialog1.FileName;
    // Tested before the questions, so the user is not asked to confirm the replacement of the
    // tables by a file that is not there.
    if (!Rotinasgerais::ExisteArquivo(nome)) {
        ui::ShowMessage(QStringLiteral("arquivo ") + nome + QStringLiteral(" não existe"));
        return;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("importa dados de ") + nome)) return;
    if (!Rotinasgerais::Pergunta(
            QStringLiteral("Todos os dados das tabelas NCMs serão apagados e substituídos pelos dados importados de ") +
            nome + QStringLiteral(". Prossegue mesmo assim")))
        return;
    const std::optional<QByteArray> bytesLidos = text::LeArquivoInteiro(nome);
    if (!bytesLidos) return;
    ImportacaoNcm imp;
    imp.leiaute = &NcmArquivos::CsvAntigo();
    imp.arquivo = nome;
    // One list for both: each table that is emptied also has its generator set again from the rows
    // that replace the old ones.
    imp.esvazia = imp.generators = NcmArquivos::TabelasCsv();
    imp.concluida = QStringLiteral("Operação concluída");
    importaNcm(imp, *bytesLidos);
}

void TFrCadNcm::Button57Click() {
    ui::FileDialog& dlg = DialogoAbreAuditoria();
    dlg.InitialDir = Rotinasgerais::PastaExportaExcel();
    dlg.FileName = QStringLiteral("NCM_TABELAS_COMPLETO2.TXT");
    if (!dlg.Execute()) return;
    const QString nome = dlg.FileName;
    // Read before the questions: what gets imported is the content as it was at this moment, even
    // if the file changes while a question is on the screen.
    const std::optional<QByteArray> bytesLidos = text::LeArquivoInteiro(nome);
    if (!bytesLidos) {
        ui::ShowMessage(QStringLiteral("arquivo ") + nome + QStringLiteral(" não pode ser aberto para leitura"));
        return;
    }
    // It empties the tables as the other imports do, so it asks as they do.
    if (!Rotinasgerais::Pergunta(QStringLiteral("importa dados de ") + nome)) return;
    if (!Rotinasgerais::Pergunta(
            QStringLiteral("Todos os dados das tabelas NCMs serão apagados e substituídos pelos dados importados de ") +
            nome + QStringLiteral(". Prossegue mesmo assim")))
        return;
    ImportacaoNcm imp;
    imp.leiaute = &NcmArquivos::CsvCompleto();
    imp.arquivo = nome;
    imp.esvazia = imp.generators = NcmArquivos::TabelasCsv();
    imp.concluida = QStringLiteral("importação concluída");
    importaNcm(imp, *bytesLidos);
}

// Asks once, without the warning of the other imports, because this one empties no table.
void TFrCadNcm::Button46Click() {
    Tdmarquivosapl& dm = ModuloApl();
    dm.OpenDialog1.Filter = kFiltroSecoesImporta;
    dm.OpenDialog1.InitialDir = Rotinasgerais::PastaExportaTxt();
    dm.OpenDialog1.FileName = QStringLiteral("ExportaNCM_Secoes.txt");
    if (!dm.OpenDialog1.Execute()) return;
    const QString nome = dm.OpenDialog1.FileName;
    if (!Rotinasgerais::Pergunta(QStringLiteral("importa seções do arquivo ") + nome)) return;
    const std::optional<QByteArray> bytesLidos = text::LeArquivoInteiro(nome);
    if (!bytesLidos) {
        ui::ShowMessage(QStringLiteral("arquivo ") + nome + QStringLiteral(" não pode ser aberto"));
        return;
    }
    ImportacaoNcm imp;
    imp.leiaute = &NcmArquivos::ListaSecoes();
    imp.arquivo = nome;
    imp.generators = QStringList{AA0120NCM_SECOES};
    // Makes the worker look up every section of the file before writing. One that is already
    // present refuses the whole file, so the import does not mix new sections with skipped ones.
    imp.secoesNovas = true;
    imp.concluida = QStringLiteral("seções importadas");
    importaNcm(imp, *bytesLidos);
}

// Only asks. The worker looks at the flag between rows and while a row waits for another program's
// write, then rolls back; the window is updated once the worker has ended.
void TFrCadNcm::ButtonInterrompeNcmClick() { InterrompeNcm = true; }

// ============================================================== the worker

void TFrCadNcm::importaNcm(ImportacaoNcm& imp, const QByteArray& conteudo) {
    Tdmarquivosapl& dm = ModuloApl();
    if (!dm.db()) throw Rotinasgerais::Erro(QStringLiteral("banco de dados da aplicação não está aberto"));
    // Copied on the window's thread. The worker opens a connection of its own from these
    // parameters and does not touch the module's.
    const fb::ConnectParams params = dm.db()->params();
    // A cancel of an earlier import may have left the flag set, which would stop this one at its
    // first row.
    InterrompeNcm = false;
    MemoLogNcm->clear();
    MemoLogNcm->setVisible(true);
    // Each entry of the log laid out as a window lays out a text.
    const auto registra = [this](const QString& t) { MemoLogNcm->appendPlainText(text::TextoParaJanela(t)); };
    registra(QStringLiteral("arquivo ") + imp.arquivo + QStringLiteral(" - início ") +
             QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    ProgressBarNcm->setRange(0, 1);
    ProgressBarNcm->setValue(0);
    LabelLinhas->setText(QStringLiteral("0"));
    for (QWidget* w : std::initializer_list<QWidget*>{ProgressBarNcm, LabelContaLinhas, LabelLinhas, ButtonInterrompeNcm})
        w->setVisible(true);

    // Called on the worker thread, but widgets may be touched only on the window's thread, so the
    // update is queued to it. The numbers are captured by value because the inner lambda runs
    // later, when the worker has moved on.
    const auto andamento = [this](int feitas, int total) {
        QMetaObject::invokeMethod(
            this,
            [this, feitas, total] {
                ProgressBarNcm->setRange(0, qMax(1, total));
                ProgressBarNcm->setValue(feitas);
                LabelLinhas->setText(QString::number(feitas));
            },
            Qt::QueuedConnection);
    };
    // imp and conteudo are captured by reference. That holds because this method does not return
    // before the worker has ended; letting the import run on in the background would leave both
    // dangling.
    const auto trabalho = [this, &imp, &conteudo, params, andamento] {
        // One NCM file at a time into the application's NCM tables, whichever
        // program reads it, from the test for sections already there to the
        // end of the writing.
        ReservaImportacao reserva(params, QStringLiteral("NCM"));
        // Declared after the reservation and so destroyed before it: the connection that writes is
        // gone by the time the reservation is released.
        fb::Database db(params);
        // Outside the try, because the catch below asks it whether the user cancelled a wait.
        EsperaGravacao espera;
        try {
            // The whole file is checked before the reservation is asked for and the connection
            // opened, so a bad file holds up no other program. The return leaves the bad lines in
            // leitura.erros for the summary.
            imp.leitura = NcmArquivos::Le(*imp.leiaute, conteudo);
            if (!imp.leitura.ok()) return;
            // A file that gives no row is refused before any table is emptied.
            if (imp.leitura.linhas.empty()) {
                imp.falha = NcmArquivos::TextoNadaLido(imp.leitura);
                return;
            }
            // On a refusal Motivo holds the reason; thrown here, it ends up in imp.falha and so in
            // the summary.
            if (!reserva.Reserva(QStringLiteral("arquivo ") + QFileInfo(imp.arquivo).fileName()))
                throw Rotinasgerais::Erro(reserva.Motivo);
            // What an interrupted NCM import left is cleaned up first, said
            // in the wait window, whose "Cancela" stops it; the page's log
            // and the summary keep what it said of a cleanup it finished.
            if (!reserva.LimpaInterrompida(NcmArquivos::TabelasNcm(), AvisoNaJanelaAguarde(imp.ditoNaLimpeza),
                                           ContinuaNaJanelaAguarde())) {
                // A cancelled cleanup is not reported as done, so its texts are dropped. The error
                // thrown next reaches the summary as a failure.
                imp.ditoNaLimpeza.clear();
                throw Rotinasgerais::Erro(ReservaImportacao::TextoLimpezaCancelada());
            }
            const int total = int(imp.leitura.linhas.size());
            // Must come before Open(): connection parameters take effect when the connection is
            // made.
            db.params() = reserva.ParaGravar(db.params());
            db.Open();
            fb::Transaction tr(db);
            // A row that meets another program's open write into an NCM table
            // (a row it changed, a key it stored) waits for it a second at a
            // time, the wait window naming the holder and offering its
            // "Cancela", and asks the user after a while.
            espera.Continua = ContinuaOuInterrompe(InterrompeNcm);
            espera.Aviso = AvisoNaJanelaAguarde();
            // Before StartTransaction, because Firebird takes a transaction's lock wait settings
            // when the transaction starts.
            espera.Aplica(tr);
            tr.StartTransaction();
            try {
                // The look-up runs in the same transaction as the writing and goes through all the
                // lines instead of stopping at the first match, so the user sees every repeated
                // section at once. One prepared command serves all lines.
                if (imp.secoesNovas) {
                    fb::BoundCommand existe(db, tr,
                                            QStringLiteral("SELECT CODIGO FROM ") + AA0120NCM_SECOES +
                                                QStringLiteral(" WHERE CODIGO = ?"));
                    for (const NcmArquivos::Linha& l : imp.leitura.linhas)
                        if (!existe.FirstRow({l.valores.at(0)}).empty())
                            imp.existentes << QStringLiteral("linha ") + QString::number(l.numero) +
                                                  QStringLiteral(": seção ") + l.valores.at(0).toString() +
                                                  QStringLiteral(" já cadastrada");
                }
                if (imp.existentes.isEmpty()) {
                    // Grava calls the lambda between rows. A false return makes it stop with
                    // Interrompida, which passes through the rollback below and is then caught as
                    // an interruption.
                    imp.gravacao = NcmArquivos::Grava(tr, *imp.leiaute, imp.leitura, imp.esvazia, imp.generators,
                                                      [this, total, andamento](int feitas) {
                                                          if (AoGravarLinhaNcm) AoGravarLinhaNcm(feitas);
                                                          // Posting every row would flood the window's event
                                                          // queue. With 1234 rows the bar moves at 500 and
                                                          // 1000, and the call after the commit brings it to
                                                          // 1234.
                                                          if (feitas % 500 == 0) andamento(feitas, total);
                                                          return !InterrompeNcm.load();
                                                      });
                    // Until here other connections still see the old rows; the emptying and the
                    // new rows take effect together.
                    tr.Commit();
                    andamento(total, total);
                } else {
                    tr.Rollback();
                }
            } catch (...) {
                // Asks first, since the error may have come when no transaction is open any more,
                // and a second error here would hide the first.
                if (tr.InTransaction()) tr.Rollback();
                throw;
            }
        } catch (const NcmArquivos::Interrompida&) {
            // Kept apart from falha, so that the summary speaks of an interruption and not of an
            // error.
            imp.interrompida = true;
        } catch (const std::exception& e) {
            // Cancelled while a row waited: as between rows, nothing kept.
            if (espera.Cancelada())
                imp.interrompida = true;
            else
                imp.falha = MensagemFalha(e);
        }
        // Closing has a try of its own because an exception that leaves a thread's function ends
        // the program. An earlier message is kept, being the cause the user needs.
        try {
            if (db.Connected()) db.Close();
        } catch (const std::exception& e) {
            if (imp.falha.isEmpty()) imp.falha = MensagemFalha(e);
        }
    };
    // QThread::create returns a thread not yet started; EsperaTrabalho runs it and waits. The
    // lambda gives that wait a way to ask for a stop through the same flag as the button.
    std::unique_ptr<QThread> fio(QThread::create(trabalho));
    EsperaTrabalho(*fio, [this] { InterrompeNcm = true; });
    // The progress posted by the worker before it ended.
    QCoreApplication::processEvents();
    for (QWidget* w : std::initializer_list<QWidget*>{ProgressBarNcm, LabelContaLinhas, LabelLinhas, ButtonInterrompeNcm})
        w->setVisible(false);

    // The log and the summary.
    const QString nada = QStringLiteral("nenhuma tabela foi alterada");
    // The outcome is chosen in a fixed order: named lines, interruption, failure, success. The
    // first that applies writes the summary.
    QString resumo;
    // At most one of the two lists has entries: sections are looked up only once the reading is
    // ok.
    QStringList nomeadas = imp.leitura.erros + imp.existentes;
    for (const QString& e : std::as_const(nomeadas)) registra(e);
    if (!nomeadas.isEmpty()) {
        // With 50 bad lines the box names 20 and adds "... e mais 30", while the log above already
        // has all 50. The box would otherwise grow with the file.
        QStringList mostradas = nomeadas.mid(0, kErrosNaMensagem);
        if (nomeadas.size() > kErrosNaMensagem)
            mostradas << QStringLiteral("... e mais ") + QString::number(nomeadas.size() - kErrosNaMensagem) +
                             QStringLiteral(" linha(s) com erro (ver o registro na página)");
        resumo = QStringLiteral("o arquivo ") + imp.arquivo + QStringLiteral(" não foi importado, ") + nada +
                 QStringLiteral(":\n") + mostradas.join(QLatin1Char('\n'));
    } else if (imp.interrompida) {
        resumo = QStringLiteral("importação interrompida: ") + nada;
    } else if (!imp.falha.isEmpty()) {
        resumo = QStringLiteral("o arquivo ") + imp.arquivo + QStringLiteral(" não foi importado, ") + nada +
                 QStringLiteral(":\n") + imp.falha;
    } else {
        QStringList partes;
        // porRegistro runs parallel to the layout's registros, one count for each record type.
        // Types without rows are left out of the list.
        for (size_t i = 0; i < imp.leiaute->registros.size(); ++i)
            if (imp.gravacao.porRegistro.at(i) > 0)
                partes << *imp.leiaute->registros[i].tabela + QStringLiteral(": ") +
                              QString::number(imp.gravacao.porRegistro.at(i));
        resumo = imp.concluida + QStringLiteral("\n") + QString::number(imp.gravacao.total) +
                 QStringLiteral(" registros gravados");
        if (!partes.isEmpty()) resumo += QStringLiteral(" (") + partes.join(QStringLiteral(", ")) + QLatin1Char(')');
        if (imp.leitura.vazias > 0)
            resumo += QStringLiteral("\n") + QString::number(imp.leitura.vazias) + QStringLiteral(" linha(s) vazia(s) ignorada(s)");
        if (imp.leitura.ignoradas > 0)
            resumo += QStringLiteral("\n") + QString::number(imp.leitura.ignoradas) +
                      QStringLiteral(" linha(s) de registro não importado ignorada(s)");
        if (const QString aviso = imp.leitura.AvisoLeitura(); !aviso.isEmpty()) {
            // The notice may hold several lines; each becomes a log entry of its own, while the
            // summary takes the text whole.
            for (const QString& a : aviso.split(QLatin1Char('\n'))) registra(a);
            resumo += QStringLiteral("\n") + aviso;
        }
    }
    // Skipped when lines were named, because those were logged above and the summary is about
    // them. A failure to close after an interruption is logged here, although the summary just
    // tells of the interruption.
    if (!imp.falha.isEmpty() && nomeadas.isEmpty()) registra(imp.falha);
    for (const QString& t : std::as_const(imp.ditoNaLimpeza)) registra(t);
    // Added whatever the outcome: a cleanup that finished stands even if this import was then
    // refused or interrupted.
    if (!imp.ditoNaLimpeza.isEmpty()) resumo += QStringLiteral("\n\n") + imp.ditoNaLimpeza.join(QLatin1Char('\n'));
    // Just the first line: the bad lines, the failure text and the reading notices already have
    // log entries of their own.
    registra(resumo.section(QLatin1Char('\n'), 0, 0));
    // Read again before the box opens, so the grid behind it shows the tables as they now stand.
    // This is done after a failure too.
    MostraSecoes(QString());
    ui::ShowMessage(resumo);
}
