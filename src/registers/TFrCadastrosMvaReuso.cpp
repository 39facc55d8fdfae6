// Tabs 5_7 and 5_8 of the audit register window's company MVA tables: the
// three standard subitems of an item, one per origin rate (4 %, 7 %, 12 %),
// and the reuse sets of those three margins, with their file.

#include "registers/TFrCadastros.h"
#include "common/PerguntaSeAbre.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "text/Citacao.h"
#include "db/application/PreencheTabelasApl.h"
#include "db/query/Tdmarquivos.h"
#include "fb/BoundCommand.h"
#include "fb/Query.h"
#include "records/Geralbrevanton_2.h"
#include "common/Geralbrevanton_4.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include "text/LeitorLinhas.h"
#include "text/LeitorRegistros.h"
#include "text/TextoNaJanela.h"

using registros::ErroCadastro;
using namespace Geralbrevanton;

namespace {

// Callers use the returned reference without testing it: a null global pointer ends here as
// ErroCadastro instead of being dereferenced.
Tdmarquivos& Modulo() {
    if (!dmarquivos) throw ErroCadastro(QStringLiteral("módulo de consultas da auditoria inexistente"));
    return *dmarquivos;
}

// Indexed in step with Edit194, Edit195 and Edit196. The text names the field in a refusal and is
// also stored as DESCRICAO of the subitems Button218Click inserts, so changing a label changes the
// data written.
const char* const kRotulos[3] = {"Com Alíquota de 4%", "Com Alíquota de 7%", "Com Alíquota de 12%"};

// qint64 and int64_t can be distinct types of the same width (long long and long on 64-bit Linux),
// so the cast names the one Storage is built from.
fb::Value Inteiro(qint64 n) { return fb::Value(fb::Value::Storage(int64_t(n))); }

// A margin typed or read from a file: empty is NULL (refused when
// required), anything else by the strict amount check.
fb::Value Margem(const QString& campo, const QString& texto, bool exigida) {
    // The test runs on the trimmed text, so blanks alone count as empty, while the validator gets
    // the text as it was typed. An optional margin left blank becomes NULL, not zero.
    if (Rotinasgerais::Trim(texto).isEmpty()) {
        if (exigida) throw ErroCadastro(QStringLiteral("informe a margem de ") + campo);
        return fb::Value();
    }
    return fb::Value(fb::Value::Storage(Rotinasgerais::ValidaValorDigitado(campo, texto)));
}

// Has to run before a BoundCommand is built, because the callers dereference db() and tr() right
// after it. It also leaves the transaction started for the keys and inserts that follow.
void ExigeBanco(Tdmarquivos& dm) {
    if (!dm.db() || !dm.tr()) throw ErroCadastro(QStringLiteral("banco de dados da auditoria não está aberto"));
    dm.tr()->EnsureStarted();
}

QPushButton* Botao(QWidget* pai, const char* nome, const QString& rotulo) {
    auto* b = new QPushButton(rotulo, pai);
    b->setObjectName(QLatin1String(nome));
    // In a QDialog an autoDefault button answers the Enter key; turning it off keeps Enter in a
    // margin field from starting an insert or an import.
    b->setAutoDefault(false);
    return b;
}

// The reuse sets file as "Exporta CSV" writes it:
// CODIGO|COD_ITEM|COM_4_PERC|COM_7_PERC|COM_12_PERC a line, every separator
// written (an empty margin too); CODIGO is not read back, each set gets a
// new key.
const text::LeiauteRegistros& LeiauteConjuntos() {
    // Built once, on the first call. Being local to the function, it is ready even when
    // kImportacao asks for it while the program's globals are still being initialised, whatever
    // their order.
    static const text::LeiauteRegistros leiaute = [] {
        text::LeiauteRegistros l;
        l.separador = QLatin1Char('|');
        // A set without its last two margins still needs four separators for its five fields, as
        // in "2|7|40,5||".
        l.todosOsSeparadores = true;
        // LeConjuntos reads by position, so this order is a contract: 1 is COD_ITEM, 2 to 4 are
        // the margins. COM_7_PERC and COM_12_PERC carry the flag COM_4_PERC lacks, in line with
        // Button219Click, where only the 4 % margin is required.
        l.campos = {text::CampoNumero(QStringLiteral("CODIGO"), 0, true), text::CampoCodigo(QStringLiteral("COD_ITEM"), 0),
                    text::CampoNumero(QStringLiteral("COM_4_PERC"), 4),
                    text::CampoNumero(QStringLiteral("COM_7_PERC"), 4, true),
                    text::CampoNumero(QStringLiteral("COM_12_PERC"), 4, true)};
        return l;
    }();
    return leiaute;
}

// A margin read from a file is an integer scaled by four decimals, and the exponent -4 restores
// it: "40,5" is read as 405000, and 405000 with exponent -4 is 40.5. The exponent must change
// together with the decimals in LeiauteConjuntos.
fb::Value Margem(const text::Registro& r, int i) {
    if (r.Vazio(i)) return fb::Value();
    return fb::Value(fb::Value::Storage(fb::Decimal{r.Numero(i), -4}));
}

// The sets of a file: COD_ITEM and the three margins of each.
struct ConjuntosLidos {
    // Each row is laid out in the column order of the INSERT in Button238Click: position 0 waits
    // for the new CODIGO, 1 is COD_ITEM, 2 to 4 are the margins.
    std::vector<std::vector<fb::Value>> conjuntos;
    // One entry is enough for the callers to turn the whole file down.
    QStringList recusas;
    // What the user is told about a file that was accepted all the same.
    QStringList avisos;
};

// Rows are filled even when some lines were refused, so a caller has to look at recusas before it
// uses conjuntos.
ConjuntosLidos LeConjuntos(const text::RegistrosLidos& lido) {
    ConjuntosLidos r;
    for (const text::Registro& l : lido.Registros)
        r.conjuntos.push_back({fb::Value(), Inteiro(l.Numero(1)), Margem(l, 2), Margem(l, 3), Margem(l, 4)});
    r.recusas = lido.Recusas;
    r.avisos = lido.Avisos;
    // Takes a refusal out of the warnings so that no text is told twice. removeOne drops a single
    // equal entry per refusal, so two equal refusals take out two equal warnings.
    for (const QString& t : lido.Recusas) r.avisos.removeOne(t);
    return r;
}

// "Operação concluída.", then what the reading found.
QString Concluida(const ConjuntosLidos& lidos) {
    return QString::fromUtf8("Operação concluída.") +
           (lidos.avisos.isEmpty() ? QString() : QLatin1Char('\n') + lidos.avisos.join(QLatin1Char('\n')));
}

QString Recusado(const QString& arquivo, const QStringList& recusas) {
    // Keeps the message to a readable size: with 23 refusals the first 20 are listed and the last
    // line counts the other 3. With 20 or fewer, mid returns them all and no count is added.
    constexpr int kNaMensagem = 20;
    QString t = QStringLiteral("arquivo ") + arquivo + QString::fromUtf8(" recusado, nada foi gravado:\n") +
                recusas.mid(0, kNaMensagem).join(QLatin1Char('\n'));
    if (recusas.size() > kNaMensagem)
        t += QStringLiteral("\nmais %1 linha(s) recusada(s)").arg(recusas.size() - kNaMensagem);
    return t;
}

// The file in the list of imports of delimited files: its reading, the
// sets it would store.
const bool kImportacao = text::RegistraImportacao({
    .nome = QString::fromUtf8("conjuntos de MVA para reuso: importa CSV"),
    .leiaute = LeiauteConjuntos(),
    .linhaBoa = "2|7|40,5|35|12,2500",
    .gravadoBom = QStringLiteral("7|40,5|35|12,25"),
    .importa = [](const QString& arquivo) {
        // Follows the same path as Button238Click (layout, LeConjuntos, messages) but never
        // touches the database, so the rows it reports stay in step with those the button would
        // insert.
        text::ResultadoImportacao r;
        text::RegistrosLidos lido;
        if (!text::LeArquivoRegistros(arquivo, LeiauteConjuntos(), lido, &r.mensagem)) return r;
        const ConjuntosLidos lidos = LeConjuntos(lido);
        if (!lidos.recusas.isEmpty()) {
            r.mensagem = Recusado(arquivo, lidos.recusas);
            return r;
        }
        // A file that is read without refusals but holds no set is not reported as accepted.
        r.aceito = !lidos.conjuntos.empty();
        r.mensagem = Concluida(lidos);
        for (const std::vector<fb::Value>& v : lidos.conjuntos) {
            QStringList t;
            // Starts at 1 because position 0, the key, is still empty here. The sample line
            // "2|7|40,5|35|12,2500" so gives "7|40,5|35|12,25"; a NULL margin leaves its place
            // empty between the separators.
            for (size_t k = 1; k < v.size(); ++k) t << (v[k].isNull() ? QString() : v[k].toString());
            r.gravados << t.join(QLatin1Char('|'));
        }
        return r;
    },
});

}  // namespace

// Completes tab 5_7, creates tab 5_8 and connects both. PageControlTab5, TabSheet5_7 and that
// tab's QVBoxLayout have to exist already; the labels and the grid built here stay blank until
// AbreSubitensPadrao fills them.
void TFrCadastros::MontaReusoMva() {
    ui::PageControl* pc5 = Controle(QStringLiteral("PageControlTab5"));
    auto* l57 = qobject_cast<QVBoxLayout*>(TabSheet5_7->layout());
    auto* dados = new QGroupBox(QStringLiteral(" DADOS PARA GERAR SQL "), TabSheet5_7);
    dados->setObjectName(QStringLiteral("GroupBoxDadosGeraSql"));
    auto* ld = new QGridLayout(dados);
    const char* const legendas[4] = {"Item anexo MVA do ano:", "Código do Ítem MVA:", "DESCRIÇÃO:", "NCM DO ANEXO:"};
    for (int i = 0; i < 4; ++i) {
        ld->addWidget(new QLabel(QString::fromUtf8(legendas[i]), dados), i, 0);
        // These labels are also a source of data: Button218Click and Button219Click take the item
        // code from index 1, and Button218Click takes ITEM_ANEXO1 from index 0.
        DadosItemPadrao[i] = new QLabel(dados);
        DadosItemPadrao[i]->setObjectName(QStringLiteral("LabelItemPadrao%1").arg(i + 1));
        ld->addWidget(DadosItemPadrao[i], i, 1);
    }
    l57->insertWidget(0, dados);
    auto* estrutura = new QGroupBox(QString::fromUtf8(" ESTRUTURA DO ÍTEM "), TabSheet5_7);
    auto* le = new QVBoxLayout(estrutura);
    StringGrid1 = new QTableWidget(4, 2, estrutura);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const char* const niveis[4] = {"VIGÊNCIA", "GRUPO", "SUBGRUPO", "ÍTEM"};
    for (int i = 0; i < 4; ++i) {
        StringGrid1->setItem(i, 0, new QTableWidgetItem(text::TextoParaJanela(QString::fromUtf8(niveis[i]))));
        // The empty item is needed: QTableWidget::item returns null for a cell never set, and
        // AbreSubitensPadrao calls setText on this column directly.
        StringGrid1->setItem(i, 1, new QTableWidgetItem);
    }
    le->addWidget(StringGrid1);
    l57->insertWidget(1, estrutura);
    auto* botoes = new QHBoxLayout;
    QPushButton* gera = Botao(TabSheet5_7, "Button218", QStringLiteral("&Gera SQL"));
    QPushButton* salva = Botao(TabSheet5_7, "Button219", QStringLiteral("Salvar para Reuso"));
    QPushButton* obtem = Botao(TabSheet5_7, "Button221", QStringLiteral("Obter do Reuso"));
    QPushButton* volta = Botao(TabSheet5_7, "BitBtn156", QStringLiteral("&Retornar"));
    for (QPushButton* b : {gera, salva, obtem, volta}) botoes->addWidget(b);
    botoes->addStretch();
    // Inserting at count() - 1 puts the buttons before the layout's last entry, which stays at the
    // end.
    l57->insertLayout(l57->count() - 1, botoes);

    TabSheet5_8 = new QWidget;
    TabSheet5_8->setObjectName(QStringLiteral("TabSheet5_8"));
    auto* l58 = new QVBoxLayout(TabSheet5_8);
    auto* titulo = new QLabel(QString::fromUtf8("TABELA DE REUSO DE CONJUNTO DE MVA´s PADRÃO SUB-ÍTENS"), TabSheet5_8);
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    l58->addWidget(titulo);
    auto* b58 = new QHBoxLayout;
    QPushButton* exporta = Botao(TabSheet5_8, "Button237", QStringLiteral("Exporta CSV"));
    QPushButton* importa = Botao(TabSheet5_8, "Button238", QStringLiteral("Importa CSV"));
    QPushButton* volta58 = Botao(TabSheet5_8, "BitBtn157", QStringLiteral("&Retornar"));
    for (QPushButton* b : {volta58, exporta, importa}) b58->addWidget(b);
    b58->addStretch();
    l58->addLayout(b58);
    DBGrid84 = new ui::DBGrid(TabSheet5_8);
    DBGrid84->setObjectName(QStringLiteral("DBGrid84"));
    l58->addWidget(DBGrid84, 1);
    pc5->addPage(TabSheet5_8, QStringLiteral("TabSheet5_8"));

    // Every handler in this table runs inside ExecutaTratando. The handlers throw ErroCadastro
    // freely and rely on that, since an exception must not travel out of a slot into Qt's event
    // loop.
    const std::pair<QPushButton*, void (TFrCadastros::*)()> acoes[] = {
        {gera, &TFrCadastros::Button218Click},   {salva, &TFrCadastros::Button219Click},
        {obtem, &TFrCadastros::Button221Click},  {volta, &TFrCadastros::BitBtn156Click},
        {exporta, &TFrCadastros::Button237Click}, {importa, &TFrCadastros::Button238Click},
        {volta58, &TFrCadastros::BitBtn157Click}};
    for (const auto& [b, acao] : acoes) {
        // A copy of the member pointer, held by the lambda itself: acoes is a local array and is
        // gone by the time a button is clicked.
        const auto a = acao;
        connect(b, &QPushButton::clicked, this, [this, a] { registros::ExecutaTratando([this, a] { (this->*a)(); }); });
    }
    connect(DBGrid84, &ui::DBGrid::titleClicked, this,
            [this](int c) { registros::ExecutaTratando([this, c] { DBGrid84TitleClick(c); }); });
    connect(DBGrid84, &QAbstractItemView::doubleClicked, this,
            [this] { registros::ExecutaTratando([this] { DBGrid84DblClick(); }); });
}

// ------------------------------------------------------------- tab 5_7

void TFrCadastros::AbreSubitensPadrao(int volta) {
    // DataSet() is asked only of a grid that has a source. Without a source or a current code the
    // method throws before it changes a label, so the item shown earlier stays whole.
    fb::Query* item = DBGrid23->dataSource() ? DBGrid23->DataSet() : nullptr;
    if (CodigoAtual(DBGrid23).isEmpty() || !item)
        throw ErroCadastro(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
    // Same order as the legends in MontaReusoMva; CODIGO must stay at index 1, where the two
    // saving handlers look for it.
    const char* const campos[4] = {"ITEM_ANEXO1", "CODIGO", "DESCRICAO", "NCM_ANEXO1"};
    for (int i = 0; i < 4; ++i)
        DadosItemPadrao[i]->setText(
            text::TextoParaJanela(std::as_const(*item).FieldByName(QLatin1String(campos[i])).AsString()));
    // The titles are loaded from the row that filled the labels, so the query must still stand on
    // the selected item here.
    TitulosMva.CarregaTituloItem(*item);
    const QString titulos[4] = {TitulosMva.TituloVigencia, TitulosMva.TituloGrupo, TitulosMva.TituloSubgrupo,
                                TitulosMva.TituloItem};
    for (int i = 0; i < 4; ++i) StringGrid1->item(i, 1)->setText(text::TextoParaJanela(titulos[i]));
    // Read by BitBtn156Click: 1 returns to the items page, any other value to the subitems page.
    VoltaSubitensPadrao = volta;
    PageControl1->setActivePage(PageControl1->pageByName(QStringLiteral("TabSheet5")));
    Controle(QStringLiteral("PageControlTab5"))->setActivePage(TabSheet5_7);
}

void TFrCadastros::Button218Click() {
    Tdmarquivos& dm = Modulo();
    // The item is the one shown on the tab, not the grid's current row, so what is written matches
    // what the user sees.
    const QString item = DadosItemPadrao[1]->text();
    if (item.isEmpty()) throw ErroCadastro(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
    // The three margins are read before anything is written.
    QLineEdit* const edits[3] = {Edit194, Edit195, Edit196};
    std::vector<fb::Value> margens;
    for (int i = 0; i < 3; ++i) margens.push_back(Margem(QString::fromUtf8(kRotulos[i]), edits[i]->text(), true));
    ExigeBanco(dm);
    fb::BoundCommand insere(*dm.db(), *dm.tr(),
                            QStringLiteral("INSERT INTO ") + AUD_103MVA_SUBITENS +
                                QStringLiteral(" ( CODIGO, CODITEM, DESCRICAO, MVA, ITEM_ANEXO1 ) VALUES (?, ?, ?, ?, ?)"));
    const QString anexo = DadosItemPadrao[0]->text();
    // The three inserts share one unit so that a failure at the 12 % row does not leave the item
    // with only two of its rates. Each row draws its own key.
    dm.Unidade([&] {
        for (int i = 0; i < 3; ++i)
            insere.Execute({Inteiro(dm.PegaGenProcedure(AUD_103MVA_SUBITENS)), Inteiro(item.toLongLong()),
                            fb::Value(fb::Value::Storage(QString::fromUtf8(kRotulos[i]))), margens[size_t(i)],
                            Rotinasgerais::Trim(anexo).isEmpty() ? fb::Value() : fb::Value(fb::Value::Storage(anexo))});
    });
    // Comes after the unit has ended, so the reopened list includes the new subitems.
    AbreSubitensMva(QString());
    MostraPagina(PaginaSubitensMva);
}

void TFrCadastros::Button219Click() {
    Tdmarquivos& dm = Modulo();
    const QString item = DadosItemPadrao[1]->text();
    if (item.isEmpty()) throw ErroCadastro(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
    QLineEdit* const edits[3] = {Edit194, Edit195, Edit196};
    // Position 0 holds the place of CODIGO, which is filled inside the unit below.
    std::vector<fb::Value> valores{fb::Value(), Inteiro(item.toLongLong())};
    // Only the 4 % margin (i == 0) is required here, while Button218Click requires all three. With
    // 40,5 typed and the other two blank, the set is stored as 40,5, NULL, NULL.
    for (int i = 0; i < 3; ++i) valores.push_back(Margem(QString::fromUtf8(kRotulos[i]), edits[i]->text(), i == 0));
    ExigeBanco(dm);
    fb::BoundCommand insere(*dm.db(), *dm.tr(),
                            QStringLiteral("INSERT INTO ") + AUD_106MVA_CONJUNTO +
                                QStringLiteral(" (CODIGO, COD_ITEM, COM_4_PERC, COM_7_PERC, COM_12_PERC) "
                                               "VALUES (?, ?, ?, ?, ?)"));
    dm.Unidade([&] {
        // The key is drawn only after the margins and the database have passed their checks, so a
        // refused input uses up no key.
        valores[0] = Inteiro(dm.PegaGenProcedure(AUD_106MVA_CONJUNTO));
        insere.Execute(valores);
    });
    ui::dialogs().Message(QStringLiteral("gravado"));
}

// 1 is the one value for which a double click on a set copies its margins back to tab 5_7.
void TFrCadastros::Button221Click() { AbreConjuntosMva(1, QString()); }

void TFrCadastros::BitBtn156Click() {
    if (VoltaSubitensPadrao == 1) MostraPagina(PaginaItensMva);
    else MostraPagina(PaginaSubitensMva);
}

// ------------------------------------------------------------- tab 5_8

void TFrCadastros::AbreConjuntosMva(int volta, const QString& ordem) {
    // Kept for as long as the tab is shown: DBGrid84DblClick and BitBtn157Click decide by it.
    // BitBtn157Click returns to tab 5_7 for 1, to the subitems page for 2 and to the page of
    // validity periods for 3, and throws for anything else.
    VoltaReuso = volta;
    Tdmarquivos& dm = Modulo();
    // The list is also reopened while it is already on screen, after a title click or an import,
    // so the grid lets go of its previous query before it gets the next.
    dm.LiberaGrade(DBGrid84);
    DBGrid84->setDataSource(dm.CsCadReusoConjMva(ordem));
    if (fb::Query* q = DBGrid84->DataSet(); q && q->Active()) q->First();
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid84, 200);
    PageControl1->setActivePage(PageControl1->pageByName(QStringLiteral("TabSheet5")));
    Controle(QStringLiteral("PageControlTab5"))->setActivePage(TabSheet5_8);
}

// The column is ignored: a click on a title reopens the list with an empty order and passes
// VoltaReuso on, so the way back is kept.
void TFrCadastros::DBGrid84TitleClick(int) { AbreConjuntosMva(VoltaReuso, QString()); }

void TFrCadastros::DBGrid84DblClick() {
    // Sets can be picked only when tab 5_7 opened the list; otherwise a double click does nothing.
    if (VoltaReuso != 1) return;
    fb::Query* q = DBGrid84->dataSource() ? DBGrid84->DataSet() : nullptr;
    if (!q || !q->Active() || q->IsEmpty()) return;
    QLineEdit* const edits[3] = {Edit194, Edit195, Edit196};
    const char* const campos[3] = {"COM_4_PERC", "COM_7_PERC", "COM_12_PERC"};
    // Only the edits are filled. Nothing is stored until Button218Click or Button219Click reads
    // them, and the margins then go through the same check as typed ones.
    for (int i = 0; i < 3; ++i)
        edits[i]->setText(text::TextoParaJanela(std::as_const(*q).FieldByName(QLatin1String(campos[i])).AsString()));
    Controle(QStringLiteral("PageControlTab5"))->setActivePage(TabSheet5_7);
}

void TFrCadastros::BitBtn157Click() {
    // Done ahead of the switch so that the grid is released on every way out, the throwing default
    // included.
    Modulo().LiberaGrade(DBGrid84);
    switch (VoltaReuso) {
    case 1:
        Controle(QStringLiteral("PageControlTab5"))->setActivePage(TabSheet5_7);
        return;
    case 2:
        MostraPagina(PaginaSubitensMva);
        return;
    case 3:
        MostraPagina(PaginaVigenciasMva);
        return;
    default:
        throw ErroCadastro(QStringLiteral("ERRO ROTINA TFrCadastros::BitBtn157Click: variável VoltaReuso não previsto (") +
                           QString::number(VoltaReuso) + QLatin1Char(')'));
    }
}

void TFrCadastros::Button237Click() {
    Tdmarquivos& dm = Modulo();
    const QString pasta = LeDirObtemConjMva();
    dm.SaveDialog1.InitialDir = pasta;
    dm.SaveDialog1.FileName = MontaCaminho(pasta, QStringLiteral("EXPORTA_CONJUNTO_MVA.CSV"));
    if (!dm.SaveDialog1.Execute()) return;
    const QString arquivo = dm.SaveDialog1.FileName;
    QStringList linhas;
    ui::DataSource* ds = dm.CsCadReusoConjMva(QString());
    try {
        fb::Query* q = ds->DataSet();
        for (q->First(); !q->Eof(); q->Next()) {
            const fb::Query& r = std::as_const(*q);
            QStringList campos;
            // An empty margin still adds its entry to campos, so join writes the four separators
            // the layout expects when the file is read back.
            for (const char* c : {"CODIGO", "COD_ITEM", "COM_4_PERC", "COM_7_PERC"})
                campos << r.FieldByName(QLatin1String(c)).AsString();
            campos << Rotinasgerais::Trim(r.FieldByName(QStringLiteral("COM_12_PERC")).AsString());
            linhas << campos.join(QLatin1Char('|'));
        }
    } catch (...) {
        // The query is closed on both ways out; the bare throw passes the original exception on
        // unchanged.
        dm.FechaQueryGenerico(ds);
        throw;
    }
    dm.FechaQueryGenerico(ds);
    // Writing starts only when all the rows are gathered and the query is closed, so a failed read
    // does not touch the chosen file.
    Rotinasgerais::GravaLinhasTexto(arquivo, linhas);
    // The folder is recorded only once the file has been written.
    GravaDirObtemConjMva(QFileInfo(arquivo).absolutePath());
    Rotinasgerais::PerguntaSeAbre(QStringLiteral("arquivo exportado para ") + arquivo + QString::fromUtf8(". Quer vê-lo"),
                                  arquivo);
}

void TFrCadastros::Button238Click() {
    Tdmarquivos& dm = Modulo();
    dm.OpenDialog1.InitialDir = Rotinasgerais::PastaExportaExcel();
    dm.OpenDialog1.FileName = MontaCaminho(Rotinasgerais::PastaExportaExcel(), QStringLiteral("EXPORTA_CONJUNTO_MVA.CSV"));
    if (!dm.OpenDialog1.Execute()) return;
    const QString arquivo = dm.OpenDialog1.FileName;
    if (!Rotinasgerais::ExisteArquivo(arquivo)) {
        ui::dialogs().Message(QStringLiteral("arquivo ") + arquivo + QString::fromUtf8(" não existe"));
        return;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("importa dados de ") + arquivo)) return;
    // Every line is read and checked before anything is written; a last
    // line without its end is read when its last field shows it whole and
    // named at the end.
    text::RegistrosLidos lido;
    // False means the file could not be read at all; lines the layout refuses come back in
    // lido.Recusas and are dealt with below.
    if (!text::LeArquivoRegistros(arquivo, LeiauteConjuntos(), lido))
        throw ErroCadastro(QStringLiteral("arquivo ") + arquivo + QString::fromUtf8(" não pode ser aberto"));
    ConjuntosLidos lidos = LeConjuntos(lido);
    // One refused line stops the whole import before the database is used, so the corrected file
    // can be imported again without doubling the good lines.
    if (!lidos.recusas.isEmpty()) throw ErroCadastro(Recusado(arquivo, lidos.recusas));
    std::vector<std::vector<fb::Value>>& conjuntos = lidos.conjuntos;
    ExigeBanco(dm);
    fb::BoundCommand insere(*dm.db(), *dm.tr(),
                            QStringLiteral("INSERT INTO ") + AUD_106MVA_CONJUNTO +
                                QStringLiteral("( CODIGO, COD_ITEM, COM_4_PERC, COM_7_PERC, COM_12_PERC ) "
                                               "VALUES (?, ?, ?, ?, ?)"));
    // The rows go in as one unit that waits within a bound beside another
    // program's open write; the waiting window's "Cancela" leaves the table
    // as it was.
    dm.UnidadeComEspera(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não importado"), [&] {
        for (std::vector<fb::Value>& v : conjuntos) {
            // The file's own CODIGO is not used, so an import adds sets and never replaces one.
            // Position 0 is overwritten in place, which keeps the row right even if the block is
            // run more than once.
            v[0] = Inteiro(dm.PegaGenProcedure(AUD_106MVA_CONJUNTO));
            insere.Execute(v);
        }
    });
    AbreConjuntosMva(VoltaReuso, QString());
    ui::dialogs().Message(Concluida(lidos));
}
