// The interstate agreements of the second application register window:
// the agreement register (page 5_17_1), the signatory states of one
// agreement (5_17_2) and the UFs of the application's UF register picked as
// signatories (5_17_3). The register is reached from the vigency page to
// browse it and from the protocols of an item to pick the protocol's
// agreement; its Retornar goes back to whichever opened it.
//
// No foreign key joins the agreements, their signatories and the protocol
// rows, so the pages keep them together: an agreement goes with its
// signatories in one transaction and one that protocol rows name stays; a
// signatory must be a registered UF and signs an agreement once.

#include "registers/TFrCadastrosApl2.h"
#include "registers/TFrCadastrosApl2Paginas.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "fb/BoundCommand.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace cadastrosapl2;
using T = TFrCadastrosApl2;

namespace {

const char* const kAcordos = "AA0148MVA_ACORDOS";
const char* const kSignatarios = "AA0149MVA_ACORDOS_SIG";
const char* const kProtocolos = "AA0147MVA_IT_PROTOC";
const char* const kUfs = "AA019_CAD_UFSAPL";

QString CampoDaLinha(ui::DBGrid* g, const char* campo) {
    fb::Query* q = g && g->dataSource() ? g->DataSet() : nullptr;
    if (!q || !q->Active() || q->IsEmpty()) return QString();
    return std::as_const(*q).FieldByName(QLatin1String(campo)).AsString();
}

// Whether a statement with one bound value has a row.
bool TemLinha(const QString& sql, const fb::Value& valor) {
    Tdmarquivosapl& dm = Modulo();
    if (!dm.db() || !dm.tr()) throw registros::ErroCadastro(QStringLiteral("banco de dados da aplicação não está aberto"));
    dm.tr()->EnsureStarted();
    fb::BoundCommand c(*dm.db(), *dm.tr(), sql);
    return !c.FirstRow({valor}).empty();
}

bool UfCadastrada(const QString& uf) {
    return TemLinha(QStringLiteral("SELECT 1 FROM ") + QLatin1String(kUfs) + QStringLiteral(" WHERE SIGLA = ?"),
                    fb::Value(fb::Value::Storage(uf)));
}

bool AcordoTemProtocolos(const QString& codigo) {
    bool ok = false;
    const qint64 c = Rotinasgerais::Trim(codigo).toLongLong(&ok);
    if (!ok) return false;
    return TemLinha(QStringLiteral("SELECT 1 FROM ") + QLatin1String(kProtocolos) + QStringLiteral(" WHERE CODACORDO = ?"),
                    fb::Value(fb::Value::Storage(int64_t(c))));
}

// The agreement's five shown values into the labels (all empty when the
// code is empty).
void MostraDadosAcordo(QLabel* const (&rotulos)[5], const TInfCadAcordosInter& a) {
    const QString valores[5] = {a.Ok() ? QString::number(a.CODIGO) : QString(), a.PROTOC_NUM, a.PROTOC_DATA,
                                a.PROTOC_VIG_INI, a.PROTOC_VIG_FIM};
    for (int i = 0; i < 5; ++i) rotulos[i]->setText(text::TextoParaJanela(valores[i]));
}

// A box of five captions and their values.
QGroupBox* CaixaAcordo(QWidget* pai, const QString& titulo, const char* const (&legendas)[5], QLabel* (&rotulos)[5],
                       const QString& prefixo) {
    auto* g = new QGroupBox(titulo, pai);
    auto* grade = new QGridLayout(g);
    for (int i = 0; i < 5; ++i) {
        grade->addWidget(new QLabel(QString::fromUtf8(legendas[i]), g), i, 0);
        rotulos[i] = new QLabel(g);
        rotulos[i]->setObjectName(prefixo + QString::number(i + 1));
        grade->addWidget(rotulos[i], i, 1);
    }
    return g;
}

QWidget* Folha(ui::PageControl* controle, const char* nome) {
    auto* f = new QWidget;
    f->setObjectName(QLatin1String(nome));
    new QVBoxLayout(f);
    controle->addPage(f, QLatin1String(nome));
    return f;
}

}  // namespace

void TFrCadastrosApl2::MontaPaginasAcordos() {
    TabSheet5_17 = new QWidget;
    TabSheet5_17->setObjectName(QStringLiteral("TabSheet5_17"));
    auto* l = new QVBoxLayout(TabSheet5_17);
    PageControlTab5->addPage(TabSheet5_17, QStringLiteral("TabSheet5_17"));
    PageControlTab5_17 = new ui::PageControl(TabSheet5_17);
    PageControlTab5_17->setObjectName(QStringLiteral("PageControlTab5_17"));
    l->addWidget(PageControlTab5_17, 1);
    TabSheet5_17_1 = Folha(PageControlTab5_17, "TabSheet5_17_1");
    TabSheet5_17_2 = Folha(PageControlTab5_17, "TabSheet5_17_2");
    TabSheet5_17_3 = Folha(PageControlTab5_17, "TabSheet5_17_3");

    // The agreement register.
    {
        Definicao d = Registro("CADASTRO DE ACORDOS INTERESTADUAIS ", kAcordos,
                               {Col("PROTOC_NUM", "PROTOC_NUM:", Literal::Texto),
                                Col("PROTOC_DATA", "PROTOC_DATA:", Literal::Data),
                                Col("PROTOC_VIG_INI", "DATA INICIO VIGÊNCIA:", Literal::Data),
                                Col("PROTOC_VIG_FIM", "DATA FIM VIGÊNCIA:", Literal::Data),
                                Col("CONTROLE", "CONTROLE:", Literal::Inteiro, true)},
                               "PROTOC_NUM");
        d.rotuloChave = QStringLiteral("Código");
        d.rotuloRetorna = QStringLiteral("&Retornar");
        d.confirma = false;
        d.duploCliqueSoComLinhas = true;
        d.larguraMaxima = 200;
        NomesDosControles(d, "TabSheet5_17_1",
                          "DBGrid17 BitBtn47 Button75 Button76 Button77 Button78 GroupBoxAcordos BitBtn45 BitBtn46");
        TextosDeErro(d, "EditaDados_OpCadAcordos", "BitBtn45");
        d.consulta = [this](const QString& ordem) { return ConsultaDaLista(QStringLiteral("MostraAcordosInter"), ordem); };
        auto* p = new CadastroPagina(d, TabSheet5_17_1);
        TabSheet5_17_1->layout()->addWidget(p);
        NomeiaEdits(p, {QStringLiteral("EditCodAcordo"), QStringLiteral("EditNumAcordo"), QStringLiteral("EditDataAcordo"),
                        QStringLiteral("EditIniAcordo"), QStringLiteral("EditFimAcordo"),
                        QStringLiteral("EditControleAcordo")});
        // Retornar is the page's own (RetornaDoCadAcordos), not the window's.
        p->Pai = PaginaMvaVigencia;
        // The guard answers 0 for every agreement; one that protocol rows name
        // stays (its protocols would name nothing), and a deleted one takes
        // its signatories with it, in the deletion's transaction.
        const auto motivo = [](const QString& c) {
            const int m = Modulo().MotivoNaoExcluirAcordoInter(c);
            if (m != 0) return m;
            return AcordoTemProtocolos(c) ? 1 : 0;
        };
        p->MotivoNaoExcluirAoAbrir = motivo;
        p->MotivoNaoExcluir = [p, motivo](const QString& c) {
            const int m = motivo(c);
            if (m == 0 && p->Tabela())
                p->Tabela()->BeforeDelete = [](fb::Table& t) {
                    fb::Query q(t.database(), &t.transaction());
                    q.setSql(QStringLiteral("DELETE FROM ") + QLatin1String(kSignatarios) +
                             QStringLiteral(" WHERE CODACORDO = :CODACORDO"));
                    q.ParamByName(QStringLiteral("CODACORDO")).value = t.FieldByName(QStringLiteral("CODIGO")).value();
                    q.ExecSQL();
                };
            return m;
        };
        Button89 = Botao(p, "Button89", QStringLiteral("Seleciona Acordo Abaixo"));
        p->BarraBotoes->insertWidget(p->BarraBotoes->count() - 1, Button89);
        connect(p, &CadastroPagina::retorna, this, [this] { registros::ExecutaTratando([this] { BitBtn47Click(); }); });
        connect(p, &CadastroPagina::escolhe, this,
                [this] { registros::ExecutaTratando([this] { DBGrid17DblClick(); }); });
        connect(p->Grade, &ui::DBGrid::titleClicked, this,
                [this](int c) { registros::ExecutaTratando([this, c] { DBGrid17TitleClick(c); }); });
        connect(Button89, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button89Click(); }); });
        PaginaAcordos = p;
        DBGrid17 = p->Grade;
    }

    // The signatories of one agreement.
    {
        auto* lf = qobject_cast<QVBoxLayout*>(TabSheet5_17_2->layout());
        lf->addWidget(Titulo(TabSheet5_17_2, QStringLiteral("SIGNATÁRIOS DO ACORDOS INTERESTADUAL SELECIONADO")));
        static const char* const legendas[5] = {"CÓDIGO:", "NÚMERO:", "DATA:", "INICIO VIGÊNCIA:", "FIM VIGÊNCIA:"};
        lf->addWidget(CaixaAcordo(TabSheet5_17_2, QStringLiteral(" Dados do Acordo Selelcionado "), legendas,
                                  DadosAcordoSignat, QStringLiteral("LabelAcordoSignat")));
        auto* g = new QGroupBox(QStringLiteral(" SIGNATÁRIO"), TabSheet5_17_2);
        g->setObjectName(QStringLiteral("GroupBoxSignatario"));
        auto* h = new QHBoxLayout(g);
        EditSignat = new QLineEdit(g);
        EditSignat->setObjectName(QStringLiteral("EditSignat"));
        EditSignat->setMaxLength(2);
        // What is typed shows in capitals.
        connect(EditSignat, &QLineEdit::textEdited, this, [this](const QString& t) {
            const int cursor = EditSignat->cursorPosition();
            EditSignat->setText(t.toUpper());
            EditSignat->setCursorPosition(cursor);
        });
        Button85 = Botao(g, "Button85", QStringLiteral("&Adiciona"));
        Button86 = Botao(g, "Button86", QStringLiteral("Altera"));
        Button87 = Botao(g, "Button87", QStringLiteral("Exclui"));
        h->addWidget(EditSignat);
        for (QPushButton* b : {Button85, Button86, Button87}) h->addWidget(b);
        lf->addWidget(g);
        Button90 = Botao(TabSheet5_17_2, "Button90", QStringLiteral("Obtem UFs"));
        lf->addWidget(Button90, 0, Qt::AlignLeft);
        DBGrid18 = new ui::DBGrid(TabSheet5_17_2);
        DBGrid18->setObjectName(QStringLiteral("DBGrid18"));
        lf->addWidget(DBGrid18, 1);
        BitBtn50 = Botao(TabSheet5_17_2, "BitBtn50", QStringLiteral("&Retornar"));
        lf->addWidget(BitBtn50, 0, Qt::AlignLeft);
        connect(DBGrid18, &ui::DBGrid::titleClicked, this,
                [this](int c) { registros::ExecutaTratando([this, c] { DBGrid18TitleClick(c); }); });
    }

    // The UFs to pick as signatories.
    {
        auto* lf = qobject_cast<QVBoxLayout*>(TabSheet5_17_3->layout());
        lf->addWidget(Titulo(TabSheet5_17_3,
                             QStringLiteral("SELECIONA ESTADOS PARA INCLUÍR NOS SIGNATÁRIOS DO ACORDO INTEREST")));
        static const char* const legendas[5] = {"CÓDIGO:", "DESCRIÇÃO:", "DATA:", "INÍCIO DA VIGÊNCIA:",
                                                "FIM DA VIGÊNCIA:"};
        lf->addWidget(CaixaAcordo(TabSheet5_17_3, QStringLiteral("DADOS DO ACORDO "), legendas, DadosAcordoUfs,
                                  QStringLiteral("LabelAcordoUfs")));
        lf->addWidget(new QLabel(QStringLiteral("SELECIONE uma ou mais linhas abaixo ( [CTRL}+[SHIFT] )"), TabSheet5_17_3));
        Button91 = Botao(TabSheet5_17_3, "Button91", QStringLiteral("SELECIONA UFs ABAIXO"));
        lf->addWidget(Button91, 0, Qt::AlignLeft);
        DBGrid19 = new ui::DBGrid(TabSheet5_17_3);
        DBGrid19->setObjectName(QStringLiteral("DBGrid19"));
        DBGrid19->setMultiSelect(true);
        lf->addWidget(DBGrid19, 1);
        BitBtn51 = Botao(TabSheet5_17_3, "BitBtn51", QStringLiteral("&Retornar"));
        lf->addWidget(BitBtn51, 0, Qt::AlignLeft);
        connect(DBGrid19, &ui::DBGrid::titleClicked, this,
                [this](int c) { registros::ExecutaTratando([this, c] { DBGrid19TitleClick(c); }); });
    }

    // The vigency page's opener of the register.
    Button88 = Botao(PaginaMvaVigencia, "Button88", QStringLiteral("Cadastro de Acordos Interestaduais"));
    PaginaMvaVigencia->BarraBotoes->insertWidget(PaginaMvaVigencia->BarraBotoes->count() - 1, Button88);

    const std::pair<QPushButton*, void (T::*)()> acoes[] = {
        {Button85, &T::Button85Click}, {Button86, &T::Button86Click}, {Button87, &T::Button87Click},
        {Button90, &T::Button90Click}, {BitBtn50, &T::BitBtn50Click}, {Button91, &T::Button91Click},
        {BitBtn51, &T::BitBtn51Click}, {Button88, &T::Button88Click}};
    for (const auto& [b, acao] : acoes) {
        const auto a = acao;
        connect(b, &QPushButton::clicked, this, [this, a] { registros::ExecutaTratando([this, a] { (this->*a)(); }); });
    }
}

// ------------------------------------------------------------ the register

void TFrCadastrosApl2::Button88Click() { MostraAcordosInter(1, QString()); }
void TFrCadastrosApl2::Button75Click() { PaginaAcordos->Operacao(1); }
void TFrCadastrosApl2::Button76Click() { PaginaAcordos->Operacao(2); }
void TFrCadastrosApl2::Button77Click() { PaginaAcordos->Operacao(3); }
void TFrCadastrosApl2::Button78Click() { PaginaAcordos->Operacao(4); }
void TFrCadastrosApl2::BitBtn45Click() { PaginaAcordos->Salva(); }
void TFrCadastrosApl2::BitBtn46Click() { PaginaAcordos->Desiste(); }
void TFrCadastrosApl2::EditaDados_OpCadAcordos() { PaginaAcordos->EditaDados(); }

void TFrCadastrosApl2::DBGrid17TitleClick(int c) { AtualizaAcordosInter(DBGrid17->Column(c).FieldName()); }

void TFrCadastrosApl2::DBGrid17DblClick() {
    if (CampoDaLinha(DBGrid17, "CODIGO").isEmpty()) return;
    EditSignat->clear();
    MostraSignatariosAcordo(QString());
}

void TFrCadastrosApl2::Button89Click() {
    if (!PaginaAcordos->GradeVazia()) AcordoSelecionado.CarregaDados(*PaginaAcordos->Dados());
    RetornaDoCadAcordos();
}

void TFrCadastrosApl2::BitBtn47Click() { RetornaDoCadAcordos(); }

void TFrCadastrosApl2::RetornaDoCadAcordos() {
    PaginaAcordos->Libera();
    switch (VoltaAcordo) {
    case 1:
        PageControlTab5->setActivePage(TabSheet5_1);
        return;
    case 2:
        if (AcordoSelecionado.Ok()) {
            PaginaItemProtoc->Edit(QStringLiteral("CODACORDO"))->setText(QString::number(AcordoSelecionado.CODIGO));
            LabelAcordoProtoc->setText(text::TextoParaJanela(AcordoSelecionado.TextoAcordo()));
        } else {
            LabelAcordoProtoc->setText(QStringLiteral("acordo nao localizado"));
        }
        PageControlTab5->setActivePage(TabSheet5_16);
        return;
    default:
        throw registros::ErroCadastro(
            QStringLiteral("ERRO void __fastcall TFrCadastrosApl2::BitBtn47Click( void ): valor da variável VoltaAcordo "
                           "não previsto (") +
            QString::number(VoltaAcordo) + QLatin1Char(')'));
    }
}

// ---------------------------------------------------- picking from protocols

void TFrCadastrosApl2::Button84Click() {
    AcordoSelecionado.Limpa();
    MostraAcordosInter(2, QString());
    LabelAcordoProtoc->setText(QStringLiteral("acordo nao localizado"));
}

void TFrCadastrosApl2::Button83Click() {
    Geralbrevanton::RotinaEmElaboracao();
    MostraAcordosInter(2, QString());
}

// ----------------------------------------------------------- signatories

void TFrCadastrosApl2::MostraSignatariosAcordo(const QString& ordem) {
    CodigoAcordoSignat = CampoDaLinha(DBGrid17, "CODIGO");
    MostraDadosAcordo(DadosAcordoSignat, Modulo().Apl_ObtemAcordoInter(CodigoAcordoSignat));
    ExecutaLista(QStringLiteral("MostraSignatariosAcordo"), ordem);
}

void TFrCadastrosApl2::DBGrid18TitleClick(int c) { AtualizaSignatariosAcordo(DBGrid18->Column(c).FieldName()); }

namespace {

// The typed signatory: a UF of the register, refused naming it otherwise.
QString SignatarioDigitado(QLineEdit* e) {
    const QString uf = e->text();
    if (!UfCadastrada(uf))
        throw registros::ErroCadastro(QStringLiteral("a UF '") + uf + QStringLiteral("' não está no cadastro de UFs ") +
                                      QLatin1String(kUfs));
    return uf;
}

QString CodigoSignatarioAtual(ui::DBGrid* g) {
    const QString c = CampoDaLinha(g, "CODIGO");
    if (c.isEmpty()) throw registros::ErroCadastro(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
    return QString::number(c.toLongLong());
}

}  // namespace

void TFrCadastrosApl2::Button85Click() {
    const QString uf = SignatarioDigitado(EditSignat);
    if (Modulo().SignatJaIncluidoAcordo(CodigoAcordoSignat, uf))
        throw registros::ErroCadastro(QStringLiteral("a UF ") + uf + QStringLiteral(" já é signatária do acordo ") +
                                      CodigoAcordoSignat);
    Tdmarquivosapl& dm = Modulo();
    const int codigo = dm.ProximoCodigo(QLatin1String(kSignatarios));
    dm.EnviaComandoDb(QStringList{QStringLiteral("INSERT INTO ") + QLatin1String(kSignatarios),
                                  QStringLiteral("( CODIGO, CODACORDO, SIGNAT )"), QStringLiteral("VALUES ("),
                                  QString::number(codigo) + QLatin1Char(','),
                                  Rotinasgerais::TrataNumeroFirebird(CodigoAcordoSignat) + QLatin1Char(','),
                                  Rotinasgerais::TrataStringFirebird(uf), QStringLiteral(")")});
    EditSignat->clear();
    EditSignat->setFocus();
    AtualizaSignatariosAcordo(QString());
}

void TFrCadastrosApl2::Button86Click() {
    const QString codigo = CodigoSignatarioAtual(DBGrid18);
    const QString uf = SignatarioDigitado(EditSignat);
    Modulo().EnviaComandoDb(QStringList{QStringLiteral("UPDATE ") + QLatin1String(kSignatarios),
                                        QStringLiteral("SET SIGNAT = ") + Rotinasgerais::TrataStringFirebird(uf),
                                        QStringLiteral("WHERE CODIGO = ") + codigo});
    EditSignat->clear();
    EditSignat->setFocus();
    AtualizaSignatariosAcordo(QString());
}

void TFrCadastrosApl2::Button87Click() {
    const QString codigo = CodigoSignatarioAtual(DBGrid18);
    Modulo().EnviaComandoDb(
        QStringList{QStringLiteral("DELETE FROM ") + QLatin1String(kSignatarios), QStringLiteral("WHERE CODIGO = ") + codigo});
    EditSignat->clear();
    EditSignat->setFocus();
    AtualizaSignatariosAcordo(QString());
}

void TFrCadastrosApl2::Button90Click() { MostraUfsParaSignatarios(QString()); }

void TFrCadastrosApl2::BitBtn50Click() {
    Modulo().LiberaGrade(DBGrid18);
    PageControlTab5_17->setActivePage(TabSheet5_17_1);
}

// ------------------------------------------------------------ picking UFs

void TFrCadastrosApl2::MostraUfsParaSignatarios(const QString& ordem) {
    TInfCadAcordosInter acordo;
    if (!PaginaAcordos->GradeVazia()) acordo.CarregaDados(*PaginaAcordos->Dados());
    MostraDadosAcordo(DadosAcordoUfs, acordo);
    ExecutaLista(QStringLiteral("MostraUfsParaSignatarios"), ordem);
}

void TFrCadastrosApl2::DBGrid19TitleClick(int c) { AtualizaUfsParaSignatarios(DBGrid19->Column(c).FieldName()); }

void TFrCadastrosApl2::Button91Click() {
    QStringList ufs;
    const QString texto = Rotinasfirebird::MontaFiltroLinhasGrid(DBGrid19, QStringLiteral("SIGLA"), ufs);
    ui::dialogs().Message(texto);
    if (ufs.isEmpty()) {
        ui::dialogs().Message(QStringLiteral("SELECIONE uma ou mais linha abaixo"));
        return;
    }
    Tdmarquivosapl& dm = Modulo();
    for (const QString& uf : std::as_const(ufs)) {
        if (dm.SignatJaIncluidoAcordo(CodigoAcordoSignat, uf)) continue;
        const int codigo = dm.ProximoCodigo(QLatin1String(kSignatarios));
        dm.EnviaComandoDb(QStringList{
            QStringLiteral("INSERT INTO ") + QLatin1String(kSignatarios), QStringLiteral("( "), QStringLiteral("CODIGO,"),
            QStringLiteral("CODACORDO,"), QStringLiteral("SIGNAT"), QStringLiteral(")"), QStringLiteral("VALUES ("),
            Rotinasgerais::TrataNumeroFirebird(QString::number(codigo)) + QLatin1Char(','),
            Rotinasgerais::TrataNumeroFirebird(CodigoAcordoSignat) + QLatin1Char(','),
            Rotinasgerais::TrataStringFirebird(uf), QStringLiteral(")")});
    }
    dm.LiberaGrade(DBGrid19);
    AtualizaSignatariosAcordo(QString());
    ui::dialogs().Message(QStringLiteral("concluído"));
}

void TFrCadastrosApl2::BitBtn51Click() {
    Modulo().LiberaGrade(DBGrid19);
    PageControlTab5_17->setActivePage(TabSheet5_17_2);
}
