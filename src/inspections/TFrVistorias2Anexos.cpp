// The annexes page of the inspection-process window: the documents joined
// to one opinion (VIST_PARECER_ANEXOS3), their editor with the document-type
// picker, and the printed joining term.
//
// Before a write the document type is looked up in its register and the
// observation measured against its column; a refusal names the box and
// leaves the editor as it was. A change or deletion acts on the annex the
// editor was loaded with, whatever row of the list is current when it is
// confirmed. The joining term's list of documents flows over as many pages
// as it needs, the place, date and signature following it.

#include "inspections/TFrVistorias2.h"
#include "inspections/ControlesJanela.h"

#include "common/JanelaSobDemanda.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "records/TInfOrgao.h"
#include "registers/TFrCadastrosApl.h"
#include "report/Layout.h"
#include "reports/CabecalhoTermos.h"
#include "reports/RelatoriosComum.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

using janela::Protege;
using report::Align;
using report::FontSpec;
using Rotinasgerais::Erro;

using namespace inspecoes::controles;

namespace {

// The insert, the update, the delete and the request for the next code take the table's name from
// here, so the new code and the row it goes into belong to the same table.
const QString kAnexos = QStringLiteral("VIST_PARECER_ANEXOS3");
// Longest observation ConsisteAnexo accepts, compared with QString::size(): 200 passes, 201 is
// refused.
constexpr int kLimiteObs = 200;

QLineEdit* NovaCaixa(QWidget* pai, const char* nome) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    return e;
}

QString Texto(const fb::Query& q, const char* coluna) { return q.FieldByName(QLatin1String(coluna)).AsString(); }

// The grid's query when it stands on a usable row, otherwise nullptr: no source, a closed query,
// an empty result and a cursor past the end all count as no row. The source is tested first
// because DataSet() is called only when there is one. The grid's query is given back when the grid
// is released or refilled, so don't keep the pointer across either.
fb::Query* Atual(ui::DBGrid* g) {
    fb::Query* q = g->dataSource() ? g->DataSet() : nullptr;
    return q && q->Active() && !q->IsEmpty() && !q->Eof() ? q : nullptr;
}

// The annex operation's caption.
QString Legenda(int op) {
    // The text is shown in the editor and also becomes part of the confirmation question in
    // BitBtn23Click. Operation 3 has no case of its own and falls to the default, so a new
    // operation needs a case here or it is announced as a deletion.
    switch (op) {
        case 1:
            return QStringLiteral("INCLUSÃO");
        case 2:
            return QStringLiteral("ALTERACÃO");
        default:
            return QStringLiteral("EXCLUSÃO");
    }
}

}  // namespace

// Builds the page and connects its buttons. PageControl4 and Button1 are used here but not created
// here, so the code that creates them must run first.
void TFrVistorias2::ConstroiPaginaAnexos() {
    TabSheet4_4 = new QWidget;
    TabSheet4_4->setObjectName(QStringLiteral("TabSheet4_4"));
    PageControl4->addPage(TabSheet4_4, QStringLiteral("TabSheet4_4"));
    auto* l = new QVBoxLayout(TabSheet4_4);
    l->addWidget(new QLabel(QStringLiteral("Anexos ao parecer"), TabSheet4_4));

    QGroupBox* cab = GrupoLegendas(TabSheet4_4, QStringLiteral(" DADOS DO PARECER "),
                                   {
                                       {"PROCESSO TALPO:", &LabelAnxProcesso},
                                       {"CODIGO DO PARECER:", &LabelAnxParecer},
                                       {"CONTRIBUINTE:", &LabelAnxContrib},
                                       {"TIPO DE PARECER", &LabelAnxTipo},
                                   });
    l->addWidget(cab);

    auto* b1 = new QHBoxLayout;
    BitBtn22 = Botao(TabSheet4_4, "BitBtn22", QStringLiteral("&Retorna"));
    Button24 = Botao(TabSheet4_4, "Button24", QStringLiteral("Imprime Termo de Juntada"));
    BitBtn25 = Botao(TabSheet4_4, "BitBtn25", QStringLiteral("&NOVO"));
    BitBtn26 = Botao(TabSheet4_4, "BitBtn26", QStringLiteral("&ALTERA"));
    BitBtn27 = Botao(TabSheet4_4, "BitBtn27", QStringLiteral("&EXCLUI"));
    for (QPushButton* b : {BitBtn22, Button24, BitBtn25, BitBtn26, BitBtn27}) b1->addWidget(b);
    b1->addStretch(1);
    l->addLayout(b1);

    GroupBoxAnexo = new QGroupBox(QStringLiteral(" EDITA DADOS "), TabSheet4_4);
    GroupBoxAnexo->setObjectName(QStringLiteral("GroupBoxAnexo"));
    auto* lg = new QGridLayout(GroupBoxAnexo);
    LabelOpAnexo = new QLabel(GroupBoxAnexo);
    LabelOpAnexo->setObjectName(QStringLiteral("LabelOpAnexo"));
    lg->addWidget(LabelOpAnexo, 0, 0, 1, 3);
    EditAnexoCodigo = NovaCaixa(GroupBoxAnexo, "EditAnexoCodigo");
    // Disabled because this box holds the key that the WHERE of the update and the delete is built
    // from; typing in it would redirect the write to another annex.
    EditAnexoCodigo->setEnabled(false);
    EditAnexoDocto = NovaCaixa(GroupBoxAnexo, "EditAnexoDocto");
    Button23 = Botao(GroupBoxAnexo, "Button23", QStringLiteral("<<----"));
    EditAnexoParecer = NovaCaixa(GroupBoxAnexo, "EditAnexoParecer");
    // The annex stays with its opinion: the code comes from the heading or from the loaded row,
    // and an update writes it back from this box.
    EditAnexoParecer->setReadOnly(true);
    EditAnexoObs = NovaCaixa(GroupBoxAnexo, "EditAnexoObs");
    lg->addWidget(new QLabel(QStringLiteral("CÓDIGO:"), GroupBoxAnexo), 1, 0);
    lg->addWidget(EditAnexoCodigo, 1, 1);
    lg->addWidget(new QLabel(QStringLiteral("CODIGO DO DOCTO:"), GroupBoxAnexo), 2, 0);
    lg->addWidget(EditAnexoDocto, 2, 1);
    lg->addWidget(Button23, 2, 2);
    lg->addWidget(new QLabel(QStringLiteral("CODIGO PARECER 3:"), GroupBoxAnexo), 3, 0);
    lg->addWidget(EditAnexoParecer, 3, 1);
    lg->addWidget(new QLabel(QStringLiteral("OBS:"), GroupBoxAnexo), 4, 0);
    lg->addWidget(EditAnexoObs, 4, 1, 1, 2);
    BitBtn23 = Botao(GroupBoxAnexo, "BitBtn23", QStringLiteral("&Confirma"));
    BitBtn23->setDefault(true);
    BitBtn24 = Botao(GroupBoxAnexo, "BitBtn24", QStringLiteral("Cance&la"));
    auto* b2 = new QHBoxLayout;
    b2->addWidget(BitBtn23);
    b2->addWidget(BitBtn24);
    b2->addStretch(1);
    lg->addLayout(b2, 5, 0, 1, 3);
    // Stays hidden until IniciaOpAnexo has loaded the boxes, so there is nothing to confirm before
    // an operation is chosen.
    GroupBoxAnexo->hide();
    l->addWidget(GroupBoxAnexo);

    DBGrid10 = new ui::DBGrid(TabSheet4_4);
    DBGrid10->setObjectName(QStringLiteral("DBGrid10"));
    l->addWidget(DBGrid10, 1);

    const QList<std::pair<QPushButton*, void (TFrVistorias2::*)()>> acoes = {
        {Button1, &TFrVistorias2::Button1Click},   {BitBtn22, &TFrVistorias2::BitBtn22Click},
        {BitBtn25, &TFrVistorias2::BitBtn25Click}, {BitBtn26, &TFrVistorias2::BitBtn26Click},
        {BitBtn27, &TFrVistorias2::BitBtn27Click}, {Button23, &TFrVistorias2::Button23Click},
        {BitBtn23, &TFrVistorias2::BitBtn23Click}, {BitBtn24, &TFrVistorias2::BitBtn24Click},
        {Button24, &TFrVistorias2::Button24Click},
    };
    // The slots throw Erro, so each click runs inside Protege. The init-capture m = m copies the
    // member pointer into the lambda, since C++17 doesn't let a lambda capture a structured
    // binding by its name.
    for (const auto& [b, m] : acoes)
        connect(b, &QPushButton::clicked, this, [this, m = m] { Protege([this, m] { (this->*m)(); }); });
}

void TFrVistorias2::Button1Click() { MostraAnexosParecer(); }

// Fills the page from the opinion current in DBGrid4; it serves both the opening of the page and
// the refresh after a write. The check for an opinion comes before anything is changed, so when it
// throws the labels, the grid and the active page are as they were.
void TFrVistorias2::MostraAnexosParecer() {
    const fb::Query* parecer = Atual(DBGrid4);
    if (!parecer || parecer->FieldByName(QStringLiteral("CODIGO")).IsNull())
        throw Erro(QStringLiteral("nenhum paracer disponível"));
    const QString codigo = Texto(*parecer, "CODIGO");
    // Process number and taxpayer are copied from the labels of the details page, not read from a
    // query, so that page must already show the same process.
    LabelAnxProcesso->setText(text::TextoParaJanela(Detalhe("NUMERO_TALPO")->text()));
    LabelAnxContrib->setText(text::TextoParaJanela(Detalhe("NOME_CONTRIBUINTE")->text()));
    LabelAnxParecer->setText(text::TextoParaJanela(codigo));
    LabelAnxTipo->setText(text::TextoParaJanela(Texto(*parecer, "TIPO_PARECER")));
    Tdmarquivosapl& dm = Modulo();
    // The query of the previous fill goes back before a new one is set; setting the new source
    // first would make this call release the wrong one.
    dm.LiberaGrade(DBGrid10);
    DBGrid10->setDataSource(dm.VistAnexosParecer3(codigo));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid10, 300);
    PageControl4->setActivePage(TabSheet4_4);
}

// Gives the grid's query back before leaving, so the annex grid holds none while the opinions list
// is shown.
void TFrVistorias2::BitBtn22Click() {
    Modulo().LiberaGrade(DBGrid10);
    PageControl4->setActivePage(TabSheet4_1);
}

// Prepares the editor for inclusion (1), change (2) or deletion (3). Nothing is written to the
// database here; BitBtn23Click does that from the boxes and OpAnexo.
void TFrVistorias2::IniciaOpAnexo(int op) {
    if (op == 1) {
        EditAnexoCodigo->clear();
        EditAnexoDocto->clear();
        // A new annex belongs to the opinion in the heading: with 57 in LabelAnxParecer the box
        // gets 57, and the insert uses it as CODPARECER.
        EditAnexoParecer->setText(LabelAnxParecer->text());
        EditAnexoObs->clear();
    } else {
        const fb::Query* q = Atual(DBGrid10);
        if (!q || q->FieldByName(QStringLiteral("CODIGO")).IsNull()) {
            // Returns before any box or OpAnexo is touched, so an operation already open in the
            // editor keeps its data and its meaning.
            ui::dialogs().Message(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
            return;
        }
        // From here on the box, not the grid's cursor, says which annex is meant.
        EditAnexoCodigo->setText(Texto(*q, "CODIGO"));
        EditAnexoDocto->setText(Texto(*q, "CODIGO_ANEXO"));
        EditAnexoParecer->setText(Texto(*q, "CODPARECER"));
        EditAnexoObs->setText(Texto(*q, "OBS"));
    }
    // Set after the boxes are loaded, so the operation and the data it applies to change together.
    OpAnexo = op;
    LabelOpAnexo->setText(text::TextoParaJanela(Legenda(op)));
    GroupBoxAnexo->show();
}

void TFrVistorias2::BitBtn25Click() { IniciaOpAnexo(1); }
void TFrVistorias2::BitBtn26Click() { IniciaOpAnexo(2); }
void TFrVistorias2::BitBtn27Click() { IniciaOpAnexo(3); }

void TFrVistorias2::Button23Click() {
    const int codigo = JanelaSobDemanda(FrCadastrosApl).SelecionaTipoAnexoParecer();
    // A zero from the picker means there is no code to take; the box keeps what was typed or
    // loaded before.
    if (codigo != 0) EditAnexoDocto->setText(QString::number(codigo));
}

// Hides the editor and sends nothing. The boxes and OpAnexo keep their old values, which does no
// harm because IniciaOpAnexo rewrites them before it shows the group again.
void TFrVistorias2::BitBtn24Click() { GroupBoxAnexo->hide(); }

// Tests the document code first and the observation second, and returns the first refusal found,
// so the user sees one message at a time. BitBtn23Click takes an empty text as permission to go
// on.
QString TFrVistorias2::ConsisteAnexo() {
    const QString docto = EditAnexoDocto->text().trimmed();
    // One to nine digits, so toInt() can't overflow: the largest, 999999999, is below the 32-bit
    // limit of 2147483647. An empty box, "12a" or "-3" doesn't match and is refused without
    // reading the register.
    static const QRegularExpression inteiro(QStringLiteral("^[0-9]{1,9}$"));
    bool cadastrado = false;
    if (inteiro.match(docto).hasMatch()) {
        consulta::ParEmprestado par(Modulo().VistCadTiposAnexosParec(QString()));
        cadastrado = par.q()->Locate(QStringLiteral("CODIGO"), docto.toInt());
    }
    if (!cadastrado)
        return QStringLiteral("CODIGO DO DOCTO: deve ter o código de um tipo de documento cadastrado. Não pode.");
    // The text is measured untrimmed, as it will be sent, so spaces at the end count too.
    const int tamanho = int(EditAnexoObs->text().size());
    if (tamanho > kLimiteObs)
        return QStringLiteral("OBS: com %1 caracteres, mais que %2. Não pode.").arg(tamanho).arg(kLimiteObs);
    return QString();
}

// Checks, asks, writes, refills the list and closes the editor, in that order. A refusal returns
// with the editor open for correction; an exception also leaves it open, because the hide at the
// end isn't reached.
void TFrVistorias2::BitBtn23Click() {
    // A deletion needs just the key, so it skips the check; an annex whose document type is no
    // longer registered can still be deleted.
    if (OpAnexo == 1 || OpAnexo == 2) {
        const QString recusa = ConsisteAnexo();
        if (!recusa.isEmpty()) {
            ui::dialogs().Message(recusa);
            return;
        }
    }
    if (Rotinasgerais::Pergunta(QStringLiteral("você está propondo uma ") + LabelOpAnexo->text() +
                                QStringLiteral(". Confirma esta operação"))) {
        // The refill is inside the try as well: an error carrying this routine's name may come
        // from MostraAnexosParecer, after the statement was already sent.
        try {
            Tdmarquivosapl& dm = Modulo();
            // The annex the editor was loaded with.
            const QString chave = EditAnexoCodigo->text();
            // The values are joined into the statement as text, so each box goes through the
            // conversion for its column's kind before any line is built; the key goes through
            // InteiroSql where it is used.
            const QString docto = Rotinasgerais::TrataNumeroFirebird(EditAnexoDocto->text().trimmed());
            const QString parecer = Rotinasgerais::TrataNumeroFirebird(EditAnexoParecer->text());
            const QString obs = Rotinasgerais::TrataStringFirebird(EditAnexoObs->text());
            // The lists are members shared by the window's operations; without the clearing, lines
            // of an earlier statement would stand before this one.
            Lista1.clear();
            Lista2.clear();
            switch (OpAnexo) {
                case 1:
                    Lista1 << QStringLiteral("INSERT INTO ") + kAnexos
                           << QStringLiteral("( CODIGO, CODIGO_ANEXO, CODPARECER, OBS )");
                    // The values must follow the column order of the line above, and each carries
                    // its own comma except the last. Code 31, type 4 and opinion 57 give "31,",
                    // "4,", "57," and then the observation. The code is requested after the user
                    // has confirmed, so a cancelled inclusion asks for none.
                    Lista2 << QString::number(dm.ProximoCodigo(kAnexos)) + QStringLiteral(",")
                           << docto + QStringLiteral(",") << parecer + QStringLiteral(",") << obs;
                    Lista1 << QStringLiteral("VALUES (") << Lista2 << QStringLiteral(")");
                    dm.EnviaComandoDb(Lista1);
                    break;
                case 2:
                    Lista1 << QStringLiteral("UPDATE ") + kAnexos << QStringLiteral("SET")
                           << QStringLiteral("CODIGO_ANEXO = ") + docto + QStringLiteral(",")
                           << QStringLiteral("CODPARECER = ") + parecer + QStringLiteral(",")
                           << QStringLiteral("OBS = ") + obs
                           << QStringLiteral("WHERE CODIGO = ") + consulta::InteiroSql(chave);
                    dm.EnviaComandoDb(Lista1);
                    break;
                case 3:
                    Lista1 << QStringLiteral("DELETE FROM  ") + kAnexos
                           << QStringLiteral("WHERE CODIGO = ") + consulta::InteiroSql(chave);
                    dm.EnviaComandoDb(Lista1);
                    break;
                default:
                    break;
            }
            // Queries the list again so the grid shows the result of the write. This also replaces
            // the grid's query, so no row pointer taken before it may be used afterwards.
            MostraAnexosParecer();
        } catch (const std::exception& e) {
            throw Erro(QStringLiteral("ERRO ROTINA TFrVistorias2::BitBtn23Click: ") + consulta::TextoDoErro(e));
        }
    }
    // Reached after a completed write and also when the user answers no to the question, in which
    // case nothing was sent.
    GroupBoxAnexo->hide();
}

// Guards the printing: ImprimeTermoJuntada uses the grid's query without testing it, so it must be
// called with a list that has a row.
void TFrVistorias2::Button24Click() {
    fb::Query* anexos = Atual(DBGrid10);
    if (!anexos || anexos->FieldByName(QStringLiteral("CODIGO")).IsNull()) {
        ui::dialogs().Message(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
        return;
    }
    ImprimeTermoJuntada();
}

// Builds the term as a layout in memory and hands it to the preview: a page header, an opening
// title, one group for each document and a closing summary. Process and opinion may be missing,
// and their fields then print empty; the annex query may not.
void TFrVistorias2::ImprimeTermoJuntada() {
    fb::Query* anexos = DBGrid10->DataSet();
    const fb::Query* processo = LinhaAtual();
    const fb::Query* parecer = Atual(DBGrid4);
    const auto doProcesso = [processo](const char* c) { return processo ? Texto(*processo, c) : QString(); };

    // The numbered documents; the walk leaves the list on its last row.
    QStringList documentos;
    int n = 0;
    // The texts are copied out before the layout is built, so printing doesn't have to move the
    // grid's query. A first row with DESCRICAO "CONTRATO" and OBS "cópia" gives "1) CONTRATO
    // cópia".
    for (anexos->First(); !anexos->Eof(); anexos->Next())
        documentos << Rotinasgerais::Str(++n) + QStringLiteral(") ") + Texto(*anexos, "DESCRICAO") +
                          QStringLiteral(" ") + Texto(*anexos, "OBS");
    anexos->Last();

    report::Layout l;
    l.name = QStringLiteral("TERMO DE JUNTADA DE DOCUMENTOS");
    l.page.paper = report::Paper::Letter;
    const double largura = l.page.content().width();
    // Width shared by the frames, so their edges line up: they start at 10.6 and end at 192.9.
    // Texts placed inside must end before that.
    const double quadro = 182.3;

    // Heading on every page: the logo, the five lines, the title and the
    // process block.
    const relatorios::CabecalhoTermos cab = relatorios::LeCabecalhoTermos();
    report::Band& h = l.pageHeader;
    // Without a logo its space stays blank; the heading lines keep their place at 42.3.
    if (!cab.emblema.isNull())
        h.add(report::Image(cab.emblema, {11.9, 4.8, 27.8, 27.8}, true, QStringLiteral("emblema")));
    const double tops[] = {4.2, 10.6, 16.9};
    // value(i) gives an empty text when the heading has fewer than three lines, where plain
    // indexing would go out of range.
    for (int i = 0; i < 3; ++i)
        h.add(report::Text(cab.linhas.value(i), {42.3, tops[i], largura - 42.3, 5.5}, FontSpec(12)));
    h.add(report::Handler([](const report::PrintContext&) { return OrgaoAtual.QUZ; },
                          {42.3, 23.3, largura - 42.3, 5.5}, FontSpec(12)));
    h.add(report::Handler([](const report::PrintContext&) { return OrgaoAtual.MURZA; },
                          {42.3, 29.6, largura - 42.3, 5.5}, FontSpec(12)));
    h.add(report::Frame({10.6, 36.0, quadro, 10.8}));
    h.add(report::Text(QStringLiteral("TERMO DE JUNTADA DE DOCUMENTOS"), {10.6, 38.1, quadro, 6.5}, FontSpec(14),
                       Align::Center));
    // Starts at 46.6, slightly above the end of the title frame (36.0 + 10.8 = 46.8), so the two
    // borders meet without a gap.
    h.add(report::Frame({10.6, 46.6, quadro, 26.2}));
    FontSpec valor(12, true);
    valor.family = QStringLiteral("MS Serif");
    const struct {
        const char* rotulo;
        double topo;
        QString valor;
    } dados[] = {
        {"PROCESSO:", 49.5, doProcesso("NUMERO_TALPO").trimmed()},
        {"NOME / RAZÃO SOCIAL:", 56.1, doProcesso("NOME_CONTRIBUINTE")},
        {"CNPJ:", 62.7, doProcesso("CNPJ")},
    };
    for (const auto& d : dados) {
        h.add(report::Text(QString::fromUtf8(d.rotulo), {11.0, d.topo, 38.5, 4}, FontSpec(8), Align::Right));
        // The first letter of the caption picks the width. CNPJ shares its line with the state
        // registration, so its value gets 60.0 and ends at 112.9, before the next caption at
        // 113.5; the others get 139.0 and end at 191.9, inside the frame. Another caption
        // beginning with C would get the narrow box too.
        h.add(report::Text(d.valor, {52.9, d.topo - 0.6, d.rotulo[0] == 'C' ? 60.0 : 139.0, 5.5}, valor));
    }
    h.add(report::Text(QStringLiteral("INSCRIÇÃO ESTADUAL:"), {113.5, 62.7, 40.0, 4}, FontSpec(8), Align::Right));
    h.add(report::Text(doProcesso("INSCRICAO"), {154.5, 62.4, 38.0, 5.5}, valor));
    // Must cover the process frame, which ends at 72.8; a row added to the block needs both the
    // frame and this height enlarged.
    h.height = 73.0;

    // Page 1: the opening line of the list.
    l.title.add(report::Text(QStringLiteral("NESTA DATA, FAÇO A JUNTADA DOS SEGUINTES DOCUMENTOS:"),
                             {14.8, 1.8, 175.9, 4.5}, FontSpec(10)));
    l.title.height = 9.5;

    // One band per document, each wrapping inside the memo's width; the
    // list goes on over the next pages when it does not fit.
    for (const QString& d : documentos) {
        report::Group g;
        // The key is the same on each call, so it never signals a change of group. The group
        // serves as a carrier for its header band, which holds the document's line; the order of
        // the groups is the order of the numbering.
        g.key = [](const report::PrintContext&) { return QString(); };
        report::Element e = report::Text(d, {14.8, 0, 175.9, 4.5}, FontSpec(10));
        e.wrap = true;
        g.header.add(std::move(e));
        // Room for a single line of text, just over the element's 4.5; longer documents rely on
        // the wrap set above.
        g.header.height = 4.6;
        g.header.keepTogether = false;
        l.groups.push_back(std::move(g));
    }

    // Place and date, and the signer, after the list.
    const QString data = parecer ? Texto(*parecer, "PARECER_DATA") : QString();
    report::Band& s = l.summary;
    s.add(report::Frame({10.6, 4.0, quadro, 21.4}));
    s.add(report::Text(OrgaoAtual.CIDADE + QStringLiteral(" - ") + OrgaoAtual.UF + QStringLiteral(", ") +
                           Rotinasgerais::TextoDataPorExtenso(data),
                       {12.7, 14.6, 88.0, 4.5}, FontSpec(10)));
    report::Element nome = report::Text(doProcesso("NOME_DO_SERVIDOR"), {101.6, 14.6, 90.0, 4.5}, FontSpec(10));
    nome.wrap = true;
    s.add(std::move(nome));
    s.add(report::Text(doProcesso("CARGO") + QStringLiteral(" cadastro ") + doProcesso("CADASTRO"),
                       {101.6, 18.8, 90.0, 4.5}, FontSpec(10)));
    // Covers the frame, which ends at 25.4 (4.0 + 21.4).
    s.height = 26.0;
    relatorios::VisualizaDocumento(l);
}
