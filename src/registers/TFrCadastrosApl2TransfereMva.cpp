// What the vigency page of the MVA tree does with whole vigencies: the MVA
// transfer file of one vigency or of each in turn, reading such a file,
// removing a vigency with its whole tree, the subitems of a vigency (page
// 5_13), the pickers of the application query window, the single-file
// exports of the whole tree, and the group and subgroup CSV imports and the
// subgroup text export of the pages below.

#include "registers/TFrCadastrosApl2.h"
#include "common/PerguntaSeAbre.h"
#include "registers/TFrCadastrosApl2Paginas.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/TFrAguarde.h"
#include "queries/TFrConsultaApl.h"
#include "db/application/PreencheTabelasApl.h"
#include "fb/BoundCommand.h"
#include "fb/Query.h"
#include "records/Geralbrevanton_2.h"
#include "common/Geralbrevanton_4.h"
#include "records/TInfNcm.h"
#include "records/RegistrosReferencia.h"
#include "registers/ArquivoTransfereMva.h"
#include "registers/Dmodarquivoscomum.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QFileInfo>
#include <QHash>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <array>
#include "text/LeitorLinhas.h"
#include "text/LeitorRegistros.h"
#include "text/TextoNaJanela.h"

using namespace cadastrosapl2;
using namespace Geralbrevanton;
using T = TFrCadastrosApl2;

namespace {

// Gives the grid's query only when there is a current row to read. A null grid, a grid without a
// data source, a closed query and an empty one all give null, so callers need a single test before
// SemLinha.
fb::Query* DadosDaGrade(ui::DBGrid* g) {
    fb::Query* q = g && g->dataSource() ? g->DataSet() : nullptr;
    return q && q->Active() && !q->IsEmpty() ? q : nullptr;
}

// An empty result means either no current row or a field without text. A caller that must tell the
// two apart tests DadosDaGrade first, as Button81Click and Button138Click do.
QString CampoAtual(ui::DBGrid* g, const char* campo) {
    fb::Query* q = DadosDaGrade(g);
    return q ? std::as_const(*q).FieldByName(QLatin1String(campo)).AsString() : QString();
}

// Being noreturn, it lets callers go on using a pointer right after "if (!q) SemLinha();" with no
// else branch. The exception leaves the button's method and ends in the ExecutaTratando that wraps
// each click.
[[noreturn]] void SemLinha() {
    throw registros::ErroCadastro(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
}

QString Codigo(const fb::Query& q) { return q.FieldByName(QStringLiteral("CODIGO")).AsString(); }

// The year of a vigency's start for its file's name; a vigency without one
// gives -1, after the date routine's message.
QString AnoDoInicio(const QString& inicio) {
    // Only the date routine's own exception is turned into -1; anything else passes on to the
    // caller. An export of such a vigency is proposed as "ExportaCadMvaApl_-1.TXT".
    try {
        return QString::number(Rotinasgerais::AnoDaData(inicio));
    } catch (const Rotinasgerais::Erro& e) {
        ui::ShowMessage(e.message());
        return QStringLiteral("-1");
    }
}

// Text that is blank after trimming becomes a default-built value instead of a string of spaces.
// Other text is stored as it came, untrimmed: " AB" keeps its leading space.
fb::Value Texto(const QString& t) {
    return Rotinasgerais::Trim(t).isEmpty() ? fb::Value() : fb::Value(fb::Value::Storage(t));
}
// The cast names the exact integer type for Storage, since qint64 and int64_t may be different
// types of the same width on some platforms.
fb::Value Inteiro(qint64 n) { return fb::Value(fb::Value::Storage(int64_t(n))); }

// "Importa CSV" of a level under the current row of its parent's list.
struct ImportaNivel {
    // A reference, so the struct must not outlive the table name it was given. Both callers build
    // it inside the call to ImportaCsv.
    const QString& tabela;
    const char* colunaPai;
    // Only the name proposed in the open dialog; the user may pick another file.
    const char* arquivo;
};

// Returns the number of rows inserted, or -1 when the user gave up or the file could not be read,
// a case already reported here or needing no message. A refused file or a text that is too long
// throws instead. Callers stop silently on a negative result, while 0 still counts as a finished
// import.
int ImportaCsv(T& w, const ImportaNivel& n, const QString& pai, QString& aviso) {
    Tdmarquivosapl& dm = Modulo();
    ui::FileDialog& dialogo = dm.OpenDialog1;
    dialogo.InitialDir = Rotinasgerais::PastaExportaExcel();
    dialogo.FileName = QLatin1String(n.arquivo);
    if (!dialogo.Execute()) return -1;
    // The chosen path is kept in the form's ArquivoImporta, which ExportaCadMvaApl also
    // overwrites, so it holds the last file of either operation.
    w.ArquivoImporta = dialogo.FileName;
    if (!Rotinasgerais::ExisteArquivo(w.ArquivoImporta)) {
        ui::dialogs().Message(QStringLiteral("arquivo ") + w.ArquivoImporta + QStringLiteral(" não existe"));
        return -1;
    }
    // The list as its export writes it: a heading, then CODIGO;CODPAI;
    // DESCRICAO;ITEM_ANEXO1, every separator written, the fields after
    // them not read; the old key and parent are not read back.
    text::LeiauteRegistros leiaute;
    leiaute.aspas = true;
    leiaute.todosOsSeparadores = true;
    leiaute.camposAMais = true;
    leiaute.cabecalho = 1;
    // The order here fixes the indexes used below: field 0 is the old code, 1 the old parent, 2
    // DESCRICAO and 3 ITEM_ANEXO1.
    leiaute.campos = {text::CampoTexto(QStringLiteral("CODIGO"), 0, true),
                      text::CampoTexto(QLatin1String(n.colunaPai), 0, true),
                      text::CampoTexto(QStringLiteral("DESCRICAO"), 0, true),
                      text::CampoTexto(QStringLiteral("ITEM_ANEXO1"), 0, true)};
    text::RegistrosLidos lido;
    if (!text::LeArquivoRegistros(w.ArquivoImporta, leiaute, lido)) {
        ui::dialogs().Message(QStringLiteral("arquivo ") + w.ArquivoImporta + QStringLiteral(" não pode ser aberto"));
        return -1;
    }
    // A refused line refuses the file before the question.
    if (!lido.Recusas.isEmpty())
        throw registros::ErroCadastro(QStringLiteral("arquivo ") + w.ArquivoImporta +
                                      QStringLiteral(" recusado, nada foi gravado: ") + text::ResumoRecusas(lido.Recusas));
    QStringList avisos = lido.Avisos;
    for (const QString& t : lido.Recusas) avisos.removeOne(t);
    // Warnings do not stop the import; they go back to the caller, one per line, to be shown under
    // its closing message.
    aviso = avisos.join(QLatin1Char('\n'));
    // The question comes after the whole file was read and accepted, so a "no" here leaves nothing
    // to undo.
    if (!Rotinasgerais::Pergunta(QStringLiteral("importa dados de ") + w.ArquivoImporta)) return -1;
    if (!dm.db() || !dm.tr()) throw registros::ErroCadastro(QStringLiteral("banco de dados da aplicação não está aberto"));
    dm.tr()->EnsureStarted();
    // Table and column names are joined into the text because a parameter can only stand for a
    // value. The parameters count from 0: CODIGO, parent, DESCRICAO, ITEM_ANEXO1.
    fb::BoundCommand insere(*dm.db(), *dm.tr(),
                            QStringLiteral("INSERT INTO ") + n.tabela + QStringLiteral(" (CODIGO, ") +
                                QLatin1String(n.colunaPai) +
                                QStringLiteral(", DESCRICAO, ITEM_ANEXO1) VALUES (?, ?, ?, ?)"));
    // Every line is checked against its columns before anything is written.
    QList<std::pair<QString, QString>> linhasValidas;
    const char* nomes[] = {"DESCRICAO", "ITEM_ANEXO1"};
    for (const text::Registro& r : std::as_const(lido.Registros)) {
        // The same 2 + c serves as field index in the record and as parameter index in the INSERT.
        // With c = 1 both mean position 3, ITEM_ANEXO1. Changing the order of either list would
        // measure a text against the wrong column.
        for (int c = 0; c < 2; ++c) {
            const QString& v = r.Texto(2 + c);
            const int largura = insere.TextWidth(2 + c);
            // A width of 0 or less turns the check off for that column. With a width of 10, a text
            // of 12 characters stops the import with its line number, and one of exactly 10
            // passes.
            if (largura > 0 && v.size() > largura)
                throw registros::ErroCadastro(QStringLiteral("linha ") + QString::number(r.Linha()) +
                                              QStringLiteral(" do arquivo ") + w.ArquivoImporta + QStringLiteral(": ") +
                                              QLatin1String(nomes[c]) + QStringLiteral(" com ") +
                                              QString::number(v.size()) + QStringLiteral(" caracteres, mais que os ") +
                                              QString::number(largura) + QStringLiteral(" da coluna; nada foi gravado"));
        }
        linhasValidas.append({r.Texto(2), r.Texto(3)});
    }
    // The parent comes from the row selected in the window, not from the file, so every imported
    // line lands under that one row.
    const qint64 codigoPai = pai.toLongLong();
    // The rows go in as one unit that waits within a bound beside another
    // program's open write; the waiting window's "Cancela" leaves the table
    // as it was.
    dm.UnidadeComEspera(QStringLiteral("arquivo ") + w.ArquivoImporta + QStringLiteral(" não importado"), [&] {
        // Each row takes a new CODIGO just before its own insert, inside the unit, so the numbers
        // follow the order of the lines in the file.
        for (const auto& [descricao, anexo] : std::as_const(linhasValidas))
            insere.Execute({Inteiro(dm.ProximoCodigo(n.tabela)), Inteiro(codigoPai), Texto(descricao), Texto(anexo)});
    });
    return int(linhasValidas.size());
}

// Shared by the three tables that hang from an item through CODITEM. It expects the table under
// the alias X and ends at "= ", so the vigency's code has to be appended straight after it.
const char* const kCaminhoItem =
    "JOIN AA0143MVA_ITENS I ON I.CODIGO = X.CODITEM JOIN AA0142MVA_SUBGR S ON S.CODIGO = I.CODSUBGRUPO "
    "JOIN AA0141MVA_GR G ON G.CODIGO = S.CODGRUPO WHERE G.CODVIGENCIA = ";

// Each level of a vigency's tree: its table, its parent column and the
// joins that lead from its rows to the vigency's code.
struct NivelArquivo {
    const QString& tabela;
    const char* colunaPai;
    const char* caminho;
};

// The position in this array is the record type passed to TransfereMva::Registro: 0 vigency, 1
// group, 2 subgroup, 3 item, 4 subitem, 5 NCM, 6 CEST. The export indexes it by that number, so an
// entry may not be moved or dropped alone; entry 0 is there to keep the others in place.
const std::array<NivelArquivo, TransfereMva::NumeroTipos>& NiveisArquivo() {
    static const std::array<NivelArquivo, TransfereMva::NumeroTipos> n = {{
        {AA0140MVA_VIGENCIA, "CODIGO", "WHERE X.CODIGO = "},
        {AA0141MVA_GR, "CODVIGENCIA", "WHERE X.CODVIGENCIA = "},
        {AA0142MVA_SUBGR, "CODGRUPO", "JOIN AA0141MVA_GR G ON G.CODIGO = X.CODGRUPO WHERE G.CODVIGENCIA = "},
        {AA0143MVA_ITENS, "CODSUBGRUPO",
         "JOIN AA0142MVA_SUBGR S ON S.CODIGO = X.CODSUBGRUPO JOIN AA0141MVA_GR G ON G.CODIGO = S.CODGRUPO "
         "WHERE G.CODVIGENCIA = "},
        {AA0144MVA_SUBITENS, "CODITEM", kCaminhoItem},
        {AA0145MVA_IT_NCM, "CODITEM", kCaminhoItem},
        {AA0146MVA_IT_CEST, "CODITEM", kCaminhoItem},
    }};
    return n;
}

}  // namespace

// ================================================================ building

void TFrCadastrosApl2::MontaPaginasTransfereMva() {
    // TabSheet5_1 must already have a QVBoxLayout, and PageControlTab5, PaginaMvaGr and
    // PaginaMvaSubGr must already exist. All are used below without a test, so this runs after the
    // pages they belong to are built.
    auto* lv = qobject_cast<QVBoxLayout*>(TabSheet5_1->layout());
    const auto caixa = [this](const char* nome, const QString& titulo) {
        auto* g = new QGroupBox(titulo, TabSheet5_1);
        g->setObjectName(QLatin1String(nome));
        // Building the layout with the box as parent installs it there. The lambda poe casts it
        // back to QGridLayout without a check, so it takes only boxes made by this lambda.
        new QGridLayout(g);
        return g;
    };
    QGroupBox* vigencia = caixa("GroupBoxOperacoesVigencia", QStringLiteral(" Operações da Vigência Abaixo Selecionada "));
    QGroupBox* todas = caixa("GroupBoxOperacoesTodas", QStringLiteral(" Operações com Base em Todas as Vigências "));
    const auto poe = [](QGroupBox* g, QPushButton* b) {
        auto* l = static_cast<QGridLayout*>(g->layout());
        // The count before adding gives the next cell in rows of four. The sixth button finds n =
        // 5 and goes to row 1, column 1; the nine buttons of the second box fill two rows and
        // start a third.
        const int n = l->count();
        l->addWidget(b, n / 4, n % 4);
    };
    Button81 = Botao(vigencia, "Button81", QStringLiteral("Passa TXT"));
    Button192 = Botao(vigencia, "Button192", QStringLiteral("Obtem TXT"));
    Button63 = Botao(vigencia, "Button63", QStringLiteral("&Consulta Sub-ítens"));
    ButtonEditaNcms = SemAcao(vigencia, "ButtonEditaNcms", QStringLiteral("Edita NCMs"));
    for (QPushButton* b : {Button81, Button192, Button63, ButtonEditaNcms}) poe(vigencia, b);
    Button16 = Botao(todas, "Button16", QString::fromUtf8("Consulta SUBÍTENS"));
    Button232 = Botao(todas, "Button232", QString::fromUtf8("Consulta ÍTENS"));
    Button94 = Botao(todas, "Button94", QStringLiteral("Passa TXT"));
    Button95 = Botao(todas, "Button95", QStringLiteral("Obtem TXT"));
    Button100 = Botao(todas, "Button100", QStringLiteral("Consulta CESTs Todos"));
    Button125 = Botao(todas, "Button125", QStringLiteral("Consulta NCMs Todos"));
    Button130 = Botao(todas, "Button130", QString::fromUtf8("Passa TXT Único"));
    Button139 = Botao(todas, "Button139", QString::fromUtf8("Passa TXT Único 2"));
    Button157 = Botao(todas, "Button157", QString::fromUtf8("Passa TXT Único 3"));
    for (QPushButton* b : {Button16, Button232, Button94, Button95, Button100, Button125, Button130, Button139, Button157})
        poe(todas, b);
    Button138 = Botao(TabSheet5_1, "Button138", QStringLiteral("Excluir Todos os Registros da Vigencia Abaixo"));
    auto* linha = new QHBoxLayout;
    linha->addWidget(vigencia);
    linha->addWidget(todas);
    linha->addWidget(Button138, 0, Qt::AlignTop);
    lv->addLayout(linha);

    // Page 5_13: every subitem of a vigency.
    TabSheet5_13 = new QWidget;
    TabSheet5_13->setObjectName(QStringLiteral("TabSheet5_13"));
    auto* l = new QVBoxLayout(TabSheet5_13);
    PageControlTab5->addPage(TabSheet5_13, QStringLiteral("TabSheet5_13"));
    l->addWidget(Titulo(TabSheet5_13, QString::fromUtf8("SUB-ITENS DA VIGÊNCIA")));
    auto* cab = new QGroupBox(QString::fromUtf8(" DADOS DA VIGÊNCIA CONSULTADA "), TabSheet5_13);
    cab->setObjectName(QStringLiteral("GroupBoxVigenciaSubItens"));
    auto* lc = new QGridLayout(cab);
    const char* const legendas[] = {"CÓDIGO:", "DESCRIÇÃO:", "DATA INICIAL:", "DATA FINAL:"};
    for (int i = 0; i < 4; ++i) {
        lc->addWidget(new QLabel(QString::fromUtf8(legendas[i]), cab), i, 0);
        // The four labels follow the order of legendas. MostraSubItensVigencia fills them by the
        // same index, so a new line must be added in both places. The object names count from 1,
        // the array from 0.
        VigenciaSubItens13[i] = new QLabel(cab);
        VigenciaSubItens13[i]->setObjectName(QStringLiteral("LabelVigenciaSubItens%1").arg(i + 1));
        lc->addWidget(VigenciaSubItens13[i], i, 1);
    }
    l->addWidget(cab);
    auto* botoes = new QHBoxLayout;
    BitBtn41 = Botao(TabSheet5_13, "BitBtn41", QStringLiteral("&Retornar"));
    Button145 = Botao(TabSheet5_13, "Button145", QStringLiteral("Exporta Planilha"));
    botoes->addWidget(BitBtn41);
    botoes->addWidget(Button145);
    botoes->addStretch();
    l->addLayout(botoes);
    DBGrid13 = new ui::DBGrid(TabSheet5_13);
    DBGrid13->setObjectName(QStringLiteral("DBGrid13"));
    l->addWidget(DBGrid13, 1);
    connect(DBGrid13, &ui::DBGrid::titleClicked, this,
            [this](int c) { registros::ExecutaTratando([this, c] { DBGrid13TitleClick(c); }); });

    // The group and subgroup files.
    Button214 = Botao(PaginaMvaGr, "Button214", QStringLiteral("Importa CSV"));
    // Inserting at count - 1 places the button before the last element of the bar, which stays
    // last.
    PaginaMvaGr->BarraBotoes->insertWidget(PaginaMvaGr->BarraBotoes->count() - 1, Button214);
    Button213 = Botao(PaginaMvaSubGr, "Button213", QStringLiteral("Importa CSV"));
    Button159 = Botao(PaginaMvaSubGr, "Button159", QString::fromUtf8("Passa TXT Único"));
    // The count is taken again for each button, so they keep their order. In a bar of 5 elements
    // Button213 goes to index 4 and Button159 to index 5, with the old last element after both.
    for (QPushButton* b : {Button213, Button159})
        PaginaMvaSubGr->BarraBotoes->insertWidget(PaginaMvaSubGr->BarraBotoes->count() - 1, b);

    // Ties each button to its method in one place. The table copies the button pointers, so it has
    // to come after all of them were created; a button left out of it gets no click action here.
    const std::pair<QPushButton*, void (T::*)()> acoes[] = {
        {Button81, &T::Button81Click},   {Button192, &T::Button192Click}, {Button63, &T::Button63Click},
        {Button16, &T::Button16Click},   {Button232, &T::Button232Click}, {Button94, &T::Button94Click},
        {Button95, &T::Button95Click},   {Button100, &T::Button100Click}, {Button125, &T::Button125Click},
        {Button130, &T::Button130Click}, {Button139, &T::Button139Click}, {Button157, &T::Button157Click},
        {Button138, &T::Button138Click}, {BitBtn41, &T::BitBtn41Click},   {Button145, &T::Button145Click},
        {Button214, &T::Button214Click}, {Button213, &T::Button213Click}, {Button159, &T::Button159Click}};
    for (const auto& [b, acao] : acoes) {
        // A plain copy, because a structured binding cannot be captured by a lambda in C++17. It
        // is captured by value, since acoes is gone by the time a click arrives.
        const auto a = acao;
        // The methods report refusals by throwing, and Qt does not support exceptions passing
        // through its event loop, so every call goes through ExecutaTratando.
        connect(b, &QPushButton::clicked, this, [this, a] { registros::ExecutaTratando([this, a] { (this->*a)(); }); });
    }
}

// ================================================================ the file

void TFrCadastrosApl2::ExportaCadMvaApl(const QString& sufixo) {
    // Exports the vigency in the current row of DBGrid44; sufixo only takes part in the proposed
    // file name. Button94Click relies on this by moving the grid's row before each call.
    fb::Query* vigencia = DadosDaGrade(DBGrid44);
    if (!vigencia) SemLinha();
    const QString codigo = Codigo(std::as_const(*vigencia));
    Tdmarquivosapl& dm = Modulo();
    const QString pasta = LeDirExportaMvaApl();
    ui::FileDialog& dialogo = dm.SaveDialog1;
    dialogo.InitialDir = pasta;
    dialogo.FileName = MontaCaminho(pasta, QStringLiteral("ExportaCadMvaApl_") + sufixo + QStringLiteral(".TXT"));
    // Cancelling ends this vigency before anything else is read or written. When called from
    // Button94Click, the loop goes on and asks for the next one.
    if (!dialogo.Execute()) return;
    ArquivoImporta = dialogo.FileName;

    // Each level of the vigency is read once, in ascending CODIGO, each row
    // made its line at once and kept under its parent's key; the walk then
    // puts every row after its parent (a list per parent row would open a
    // query for every item). The file is put in place once complete.
    QStringList linhas;
    // Passed to every Registro call so that the replacements add up over the whole file; the
    // totals are shown at the end.
    TransfereMva::Substituicoes subst;
    linhas << TransfereMva::Registro(0, std::as_const(*vigencia), subst);
    // One table per record type. The key is the parent's code as text, and each entry pairs the
    // row's own code, needed to find its children, with its finished line. Index 0 stays empty,
    // since the vigency's line is already in the list.
    std::array<QHash<QString, QList<std::pair<QString, QString>>>, TransfereMva::NumeroTipos> porPai;
    // The code is joined into the SQL text below, so it goes through a number first and only
    // digits, with a possible sign, can come out.
    const QString v = QString::number(codigo.toLongLong());
    if (!dm.db() || !dm.tr()) throw registros::ErroCadastro(QStringLiteral("banco de dados da aplicação não está aberto"));
    dm.tr()->EnsureStarted();
    // Starts at 1 because the vigency itself was taken from the grid's current row.
    for (int tipo = 1; tipo < TransfereMva::NumeroTipos; ++tipo) {
        const NivelArquivo& n = NiveisArquivo()[size_t(tipo)];
        fb::Query q(*dm.db(), dm.tr());
        q.setUniDirectional(true);
        q.setSql(QStringLiteral("SELECT X.* FROM ") + n.tabela + QStringLiteral(" X ") + QLatin1String(n.caminho) +
                 v + QStringLiteral(" ORDER BY X.CODIGO"));
        q.Open();
        // Rows are appended in the order of the query, so the children of each parent stay in
        // ascending CODIGO within their list.
        for (; !q.Eof(); q.Next())
            porPai[size_t(tipo)][q.FieldByName(QLatin1String(n.colunaPai)).AsString()].append(
                {Codigo(q), TransfereMva::Registro(tipo, q, subst)});
        q.Close();
    }
    // A parent without children gives an empty list, so its loop simply does nothing. Using
    // value() instead of the index operator avoids adding an empty entry for it.
    const auto filhos = [&porPai](int tipo, const QString& pai) { return porPai[size_t(tipo)].value(pai); };
    // Walks down from the vigency, writing each row before its children. Group 5 with subgroup 9,
    // whose item 20 has two subitems and one NCM, gives the lines: group 5, subgroup 9, item 20,
    // both subitems, the NCM.
    for (const auto& [g, lg] : filhos(1, codigo)) {
        linhas << lg;
        for (const auto& [sg, lsg] : filhos(2, g)) {
            linhas << lsg;
            for (const auto& [it, lit] : filhos(3, sg)) {
                linhas << lit;
                // Types 4 to 6 all hang directly from the item and have no children here. For each
                // item all subitems come first, then its NCMs, then its CESTs.
                for (int tipo = 4; tipo < TransfereMva::NumeroTipos; ++tipo)
                    for (const auto& f : filhos(tipo, it)) linhas << f.second;
            }
        }
    }
    Rotinasgerais::GravaLinhasTexto(ArquivoImporta, linhas);
    // The folder is stored only after the file was written, so an exception while writing leaves
    // the remembered folder as it was.
    GravaDirExportaMvaApl(QFileInfo(ArquivoImporta).absolutePath());
    Rotinasgerais::PerguntaSeAbre(QStringLiteral("registros exportados. Quer vê-los"), ArquivoImporta);
    // Shown only when the file differs from the stored texts by at least one replaced character.
    if (subst.barras || subst.quebras)
        ui::ShowMessage(QString::number(subst.barras) + QString::fromUtf8(" \"|\" gravado(s) como \"/\" e ") +
                        QString::number(subst.quebras) +
                        QString::fromUtf8(" quebra(s) de linha gravada(s) como um espaço"));
}

// Deletes without asking; the confirmation belongs to the caller, Button138Click. The tree is
// found by the vigency's code alone, not by what the grid shows.
void TFrCadastrosApl2::ExcluiCadMvaApl(const QString& codigo) {
    Tdmarquivosapl& dm = Modulo();
    const QString v = QString::number(codigo.toLongLong());
    // The items of the vigency, its subgroups, its groups: the rows below
    // go first, the vigency last, all or none.
    const QString itens = QStringLiteral("SELECT I.CODIGO FROM ") + AA0143MVA_ITENS + QStringLiteral(" I JOIN ") +
                          AA0142MVA_SUBGR + QStringLiteral(" S ON S.CODIGO = I.CODSUBGRUPO JOIN ") + AA0141MVA_GR +
                          QStringLiteral(" G ON G.CODIGO = S.CODGRUPO WHERE G.CODVIGENCIA = ") + v;
    const QString subgrupos = QStringLiteral("SELECT S.CODIGO FROM ") + AA0142MVA_SUBGR + QStringLiteral(" S JOIN ") +
                              AA0141MVA_GR + QStringLiteral(" G ON G.CODIGO = S.CODGRUPO WHERE G.CODVIGENCIA = ") + v;
    const QString grupos = QStringLiteral("SELECT CODIGO FROM ") + AA0141MVA_GR + QStringLiteral(" WHERE CODVIGENCIA = ") + v;
    // Each command is a list of two parts, the DELETE and its WHERE, handed in this form to
    // ComandoNaUnidade.
    QList<QStringList> comandos;
    // These four tables point to an item and must go first. Their subselect reaches the vigency
    // through items, subgroups and groups; if any of those were deleted earlier, it would find
    // nothing and the rows would stay behind.
    for (const QString& t : {AA0144MVA_SUBITENS, AA0145MVA_IT_NCM, AA0146MVA_IT_CEST, AA0147MVA_IT_PROTOC})
        comandos << QStringList{QStringLiteral("DELETE FROM ") + t, QStringLiteral("WHERE CODITEM IN ( ") + itens + QStringLiteral(" )")};
    comandos << QStringList{QStringLiteral("DELETE FROM ") + AA0143MVA_ITENS,
                            QStringLiteral("WHERE CODSUBGRUPO IN ( ") + subgrupos + QStringLiteral(" )")};
    comandos << QStringList{QStringLiteral("DELETE FROM ") + AA0142MVA_SUBGR,
                            QStringLiteral("WHERE CODGRUPO IN ( ") + grupos + QStringLiteral(" )")};
    comandos << QStringList{QStringLiteral("DELETE FROM ") + AA0141MVA_GR, QStringLiteral("WHERE CODVIGENCIA = ") + v};
    comandos << QStringList{QStringLiteral("DELETE FROM ") + AA0140MVA_VIGENCIA, QStringLiteral("WHERE CODIGO = ") + v};
    // A failure is thrown again with the routine's name in front, so neither the refresh of the
    // list nor the closing message below is reached.
    try {
        dm.Unidade([&] {
            for (const QStringList& c : std::as_const(comandos)) dm.ComandoNaUnidade(c);
        });
    } catch (const std::exception& e) {
        throw registros::ErroCadastro(QStringLiteral("ERRO ROTINA FrCadastrosApl2::ExcluiCadMvaApl: ") +
                                      registros::TextoFalha(e));
    }
    AtualizaVigenciasMva(QString());
    ui::ShowMessage(QString::fromUtf8("Operação de exclusão dos registros da vigência concluída"));
}

// ================================================= the vigency page's buttons

void TFrCadastrosApl2::Button81Click() {
    // The row is tested before the year is taken. Without this, an empty grid would first show the
    // date routine's message and only then the missing selection. A start in 2024 gives
    // "ExportaCadMvaApl_2024.TXT".
    if (!DadosDaGrade(DBGrid44)) SemLinha();
    ExportaCadMvaApl(AnoDoInicio(CampoAtual(DBGrid44, "DATA_INICIO")));
}

void TFrCadastrosApl2::Button192Click() {
    // A false result ends here without a message of its own and leaves the list as it is.
    if (!ModuloArquivosComum().ImportaCadMvaApl(1)) return;
    MostraVigenciasMva(QString());
    ui::ShowMessage(QString::fromUtf8("concluído"));
}

void TFrCadastrosApl2::Button63Click() { MostraSubItensVigencia(QString()); }

void TFrCadastrosApl2::Button16Click() { FrConsultaAplJanela().SelecionaSubitemMva(); }
void TFrCadastrosApl2::Button232Click() { FrConsultaAplJanela().SelecionaItemMva(); }

void TFrCadastrosApl2::Button94Click() {
    fb::Query* q = DadosDaGrade(DBGrid44);
    if (!q) SemLinha();
    // Moves the grid's own query, because ExportaCadMvaApl reads the current row. Each vigency
    // brings its own save dialog; an exception in one of them ends the whole round.
    for (q->First(); !q->Eof(); q->Next())
        ExportaCadMvaApl(AnoDoInicio(std::as_const(*q).FieldByName(QStringLiteral("DATA_INICIO")).AsString()));
}

void TFrCadastrosApl2::Button95Click() { RotinaEmElaboracao(); }

void TFrCadastrosApl2::Button100Click() {
    const TCadCest cest = FrConsultaAplJanela().SelecionaItemCest();
    if (cest.ok) cest.MostraDados();
}

void TFrCadastrosApl2::Button125Click() {
    const TInfNcm ncm = FrConsultaAplJanela().SelecionaNcm();
    if (ncm.Localizado()) ncm.ExibeEstrutura();
}

void TFrCadastrosApl2::Button130Click() { PassaTxtUnico(); }
void TFrCadastrosApl2::Button139Click() { PassaTxtUnico2(); }
void TFrCadastrosApl2::Button157Click() { PassaTxtUnico3(); }

void TFrCadastrosApl2::PassaTxtUnico() {
    Tdmarquivosapl& dm = Modulo();
    const QString pasta = LeDirExportaMvaApl();
    dm.SaveDialog1.InitialDir = pasta;
    // SaveDialog1 belongs to the module and serves several exports, so the folder and the name are
    // both set before each Execute; otherwise those of the previous export would show.
    dm.SaveDialog1.FileName = MontaCaminho(pasta, QStringLiteral("ANEXO_I_COMPLETO.TXT"));
    if (!dm.SaveDialog1.Execute()) return;
    dm.ExportaTabelasMvaApl(dm.SaveDialog1.FileName);
}

void TFrCadastrosApl2::PassaTxtUnico2() {
    Tdmarquivosapl& dm = Modulo();
    const QString pasta = LeDirExportaMvaApl();
    dm.SaveDialog1.InitialDir = pasta;
    dm.SaveDialog1.FileName = MontaCaminho(pasta, QStringLiteral("ANEXO_I_COMPLETO_2.TXT"));
    if (!dm.SaveDialog1.Execute()) return;
    if (FrAguarde) FrAguarde->Mostra(QString::fromUtf8("CRIANDO REGISTROS DE REQUISIÇÕES DE XMLs"));
    dm.ExportaTabelasMvaApl_2(dm.SaveDialog1.FileName);
}

void TFrCadastrosApl2::PassaTxtUnico3() { RotinaEmElaboracao(); }

void TFrCadastrosApl2::Button138Click() {
    if (!DadosDaGrade(DBGrid44)) SemLinha();
    // The code is read before the question and this copy is what gets deleted, so the deletion
    // concerns the row named in the question.
    const QString codigo = CampoAtual(DBGrid44, "CODIGO");
    if (!Rotinasgerais::Pergunta(QString::fromUtf8("exclui registros da vigência (") + codigo + QStringLiteral(") ") +
                                 CampoAtual(DBGrid44, "DESCRICAO") + QStringLiteral(" iniciada em ") +
                                 CampoAtual(DBGrid44, "DATA_INICIO") + QStringLiteral(" e finalizada em ") +
                                 CampoAtual(DBGrid44, "DATA_FIM")))
        return;
    ExcluiCadMvaApl(codigo);
}

// ====================================================== subitems of a vigency

void TFrCadastrosApl2::MostraSubItensVigencia(const QString& ordem) {
    // The list is run first; the header is then taken from the vigency's row in DBGrid44, not from
    // the subitems. A failure in the list leaves the header unchanged.
    ExecutaLista(QStringLiteral("MostraSubItensVigencia"), ordem);
    const char* const campos[] = {"CODIGO", "DESCRICAO", "DATA_INICIO", "DATA_FIM"};
    for (int i = 0; i < 4; ++i) VigenciaSubItens13[i]->setText(text::TextoParaJanela(CampoAtual(DBGrid44, campos[i])));
}

// Runs the list again in another order without touching the header, since the vigency stays the
// same.
void TFrCadastrosApl2::AtualizaSubItensVigencia(const QString& ordem) {
    ExecutaAtualiza(QStringLiteral("AtualizaSubItensVigencia"), ordem);
}

void TFrCadastrosApl2::DBGrid13TitleClick(int c) { AtualizaSubItensVigencia(DBGrid13->Column(c).FieldName()); }

void TFrCadastrosApl2::BitBtn41Click() {
    // The grid is let go when the page is left; Button63Click runs the list again on the next
    // visit.
    Modulo().LiberaGrade(DBGrid13);
    PageControlTab5->setActivePage(TabSheet5_1);
}

void TFrCadastrosApl2::Button145Click() {
    Tdmarquivosapl& dm = Modulo();
    dm.SaveDialog1.InitialDir = Rotinasgerais::PastaExportaExcel();
    dm.SaveDialog1.FileName = MontaCaminho(Rotinasgerais::PastaExportaExcel(), QStringLiteral("MVA_SUBITENS.csv"));
    if (!dm.SaveDialog1.Execute()) return;
    // Only a missing query is refused. Unlike DadosDaGrade, this lets an empty list through to the
    // export.
    fb::Query* q = DBGrid13->dataSource() ? DBGrid13->DataSet() : nullptr;
    if (!q) SemLinha();
    Rotinasgerais::ExportaCsv(dm.SaveDialog1.FileName, *q, false);
}

// ================================================= group and subgroup files

void TFrCadastrosApl2::Button214Click() {
    // The empty text covers a grid without a row, so no separate test is needed before the import.
    const QString vigencia = CampoAtual(DBGrid44, "CODIGO");
    if (vigencia.isEmpty()) SemLinha();
    QString aviso;
    const int n = ImportaCsv(*this, {AA0141MVA_GR, "CODVIGENCIA", "EXPORTA_GRUPOS_MVA.CSV"}, vigencia, aviso);
    // Only a negative value stops here. A file without data lines returns 0 and is still reported,
    // as 0 records.
    if (n < 0) return;
    MostraGruposMva(QString());
    ui::dialogs().Message(QString::fromUtf8("Operação concluída. Importado ") + QString::number(n) +
                          QStringLiteral(" registros") + (aviso.isEmpty() ? QString() : QLatin1Char('\n') + aviso));
}

void TFrCadastrosApl2::Button213Click() {
    // The parent is the group selected in DBGrid21, whose code goes into CODGRUPO of every
    // imported subgroup.
    const QString grupo = CampoAtual(DBGrid21, "CODIGO");
    if (grupo.isEmpty()) SemLinha();
    QString aviso;
    const int n = ImportaCsv(*this, {AA0142MVA_SUBGR, "CODGRUPO", "EXPORTA_SUBGRUPOS_MVA.CSV"}, grupo, aviso);
    if (n < 0) return;
    AtualizaSubGruposMva(QString());
    ui::dialogs().Message(QString::fromUtf8("Operação concluída. Importado ") + QString::number(n) +
                          QStringLiteral(" registros") + (aviso.isEmpty() ? QString() : QLatin1Char('\n') + aviso));
}

void TFrCadastrosApl2::Button159Click() { ExportaMvaSubGrupoTxt(CampoAtual(DBGrid21, "CODIGO")); }

// Returns true only once the file is written; a cancelled dialog or a failed write gives false. An
// empty group code and a failure while reading the subgroups throw instead.
bool TFrCadastrosApl2::ExportaMvaSubGrupoTxt(const QString& codGrupo) {
    if (codGrupo.isEmpty()) SemLinha();
    Tdmarquivosapl& dm = Modulo();
    const QString pasta = Rotinasgerais::PastaExportaTxt();
    dm.SaveDialog1.InitialDir = pasta;
    dm.SaveDialog1.FileName = MontaCaminho(pasta, QStringLiteral("exportaMvaSubGRUPO.txt"));
    if (!dm.SaveDialog1.Execute()) return false;
    const QString nome = dm.SaveDialog1.FileName;
    QStringList linhas;
    if (FrAguarde) FrAguarde->Mostra(QStringLiteral("EXPORTANDO MVA SUBGRUPO"));
    // The waiting window has to disappear on both paths. The bare throw passes on the original
    // exception unchanged.
    try {
        dm.ExportaSubgruposMvaTxt(codGrupo, linhas);
    } catch (...) {
        if (FrAguarde) FrAguarde->hide();
        throw;
    }
    if (FrAguarde) FrAguarde->hide();
    // Unlike a read failure, a write failure is shown here and turned into false, and the offer to
    // open the file is skipped.
    try {
        Rotinasgerais::GravaLinhasTexto(nome, linhas);
    } catch (const Rotinasgerais::Erro& e) {
        ui::ShowMessage(e.message());
        return false;
    }
    Rotinasgerais::PerguntaSeAbre(QString::fromUtf8("exportação concluída para o arquivo ") + nome + QString::fromUtf8(". Quer vê-lo"),
                                  nome);
    return true;
}
