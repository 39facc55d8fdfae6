// Tab 18 of the audit register window: the GNREs of the establishment in
// hand. The list shows only its GNREs, a new one belongs to it (its code in
// COD. ESTAB., its CNPJ in CNPJ:) and an alteration keeps the row's
// establishment, so the anticipation summaries, which count an
// establishment's GNREs by competence and revenue code, find exactly what
// the register shows. The competence is set only by its "<<<" from the year
// (2010 to next year) and month combos, always yyyy/mm; the revenue code
// only by its picker. A save is checked first: "COD. NA GNRE:" a whole
// number, a real date, the competence set, the principal an amount of the
// strict amount check and the other amounts too when typed, CONTROLE: a
// whole number when typed. A GNRE with linked notes is not deleted. A save
// that fails is shown in the message window with its statement. The notes
// page is there, disabled: nothing links notes to a GNRE.

#include "registers/TFrCadastros.h"

#include "common/JanelaSobDemanda.h"
#include "common/Rotinasgerais.h"
#include "common/TFrMensBrevanton2.h"
#include "db/query/Tdmarquivos.h"
#include "records/TInfCadastros.h"
#include "records/TInfServico.h"
#include "registers/ChecagensCampos.h"
#include "registers/TFrCadastros2.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using registros::CadastroPagina;
using registros::Coluna;
using registros::Definicao;
using registros::ErroCadastro;
using registros::Literal;

namespace {

Tdmarquivos& ModuloGnre() {
    if (!dmarquivos) throw ErroCadastro(QStringLiteral("módulo de consultas da auditoria inexistente"));
    return *dmarquivos;
}

Coluna ColGnre(const char* nome, const char* rotulo, Literal literal = Literal::Texto, bool fixa = false) {
    Coluna c{QString::fromLatin1(nome), QString::fromUtf8(rotulo), literal};
    c.somenteLeitura = fixa;
    return c;
}

const char* const kValores[] = {"VALOR_PRINC", "JUROS", "ACRESC", "MULTA", "TOTAL"};

}  // namespace

void RegistroGnre(Definicao& d) {
    d.colunas = {ColGnre("CONTROLE", "CONTROLE:", Literal::Inteiro),
                 ColGnre("CNPJ", "CNPJ:", Literal::Inteiro, true),
                 ColGnre("COD_EM_GNRE", "COD. NA GNRE:", Literal::Inteiro),
                 ColGnre("TIPO_GNRE", "TIPO_GNRE:"),
                 ColGnre("CNPJ_FONTEPG", "CNPJ_FONTEPG", Literal::Inteiro),
                 ColGnre("COD_AGENTE_ARREC", "COD_AGENTE_ARREC", Literal::Inteiro),
                 ColGnre("COMPETENCIA", "COMPETENCIA", Literal::Texto, true),
                 ColGnre("REFERENCIA", "REFERENCIA"),
                 ColGnre("DATA", "DATA", Literal::Data),
                 ColGnre("CODESTAB", "COD. ESTAB.", Literal::Inteiro, true),
                 ColGnre("CODRECEITA", "CODRECEITA", Literal::Inteiro, true),
                 ColGnre("VALOR_PRINC", "VALOR_PRINC", Literal::Numero),
                 ColGnre("JUROS", "JUROS", Literal::Numero),
                 ColGnre("ACRESC", "ACRESC", Literal::Numero),
                 ColGnre("MULTA", "MULTA", Literal::Numero),
                 ColGnre("TOTAL", "TOTAL", Literal::Numero),
                 ColGnre("OBS", "OBS")};
    d.forma = registros::Forma::C;
    d.comVer = true;
    d.nomeVer = QStringLiteral("Button258");
    d.consistencia = true;
    d.focoAdiciona = QStringLiteral("COD_EM_GNRE");
    d.focoAltera = QStringLiteral("COD_EM_GNRE");
    // After a save the list comes back to its row and column.
    d.atualizaMantendoLinha = true;
    d.tituloPainel = QStringLiteral(" EDITA DADOS ");
    d.cabecalhos = {QStringLiteral("ADICIONA"), QStringLiteral("ALTERA DADOS"), QStringLiteral("EXCLUI DADOS"),
                    QStringLiteral("CONSULTA DADOS")};
    d.rotulosOk = {QStringLiteral("ADICIONA"), QStringLiteral("ALTERA"), QStringLiteral("EXCLUI"),
                   QStringLiteral("CONSULTA")};
    d.rotulosDesiste = {QStringLiteral("Desiste"), QStringLiteral("Desiste"), QStringLiteral("Desiste"),
                        QStringLiteral("Volta")};
}

void TFrCadastros::MontaExtrasGnre() {
    CadastroPagina* p = PaginaGnres;
    disconnect(p->BotaoOk, &QPushButton::clicked, nullptr, nullptr);
    connect(p->BotaoOk, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { BitBtn167Click(); }); });
    p->Consistencia = [this] { return ConsisteDadosGnre(); };
    // Asked by "Exclui" and again by the save: reason 1, notes are linked.
    const auto guarda = [](const QString& c) { return ModuloGnre().MotivoNaoExcluirGnre(c); };
    p->MotivoNaoExcluirAoAbrir = guarda;
    p->MotivoNaoExcluir = guarda;
    // The key drawn for an addition, named in a failed save's statement.
    p->ProximoCodigo = [this](const QString& tabela) {
        chaveGnreSorteada_ = ModuloGnre().PegaGenProcedure(tabela);
        return chaveGnreSorteada_;
    };
    p->Edit(QStringLiteral("DATA"))->setInputMask(QStringLiteral("99/99/9999;_"));

    // Competence: year and month combos and their "<<<".
    const int anoAtual = Rotinasgerais::AnoDaData(Rotinasgerais::DataAtualTexto());
    ComboBoxGnreAno = new QComboBox(p->Painel);
    ComboBoxGnreAno->setObjectName(QStringLiteral("ComboBoxGnreAno"));
    for (int ano = 2010; ano <= anoAtual + 1; ++ano) ComboBoxGnreAno->addItem(QString::number(ano));
    ComboBoxGnreMes = new QComboBox(p->Painel);
    ComboBoxGnreMes->setObjectName(QStringLiteral("ComboBoxGnreMes"));
    for (int mes = 1; mes <= 12; ++mes)
        ComboBoxGnreMes->addItem(text::TextoParaJanela(Rotinasgerais::IntComZeros(mes, 2)));
    ComboBoxGnreAno->setCurrentIndex(0);
    ComboBoxGnreMes->setCurrentIndex(0);
    const auto botao = [this](QWidget* pai, QPushButton*& membro, const char* nome, const QString& rotulo) {
        membro = new QPushButton(rotulo, pai);
        membro->setObjectName(QString::fromLatin1(nome));
        membro->setAutoDefault(false);
    };
    botao(p->Painel, Button265, "Button265", QStringLiteral("<<<"));
    botao(p->Painel, Button263, "Button263", QStringLiteral("<<<"));
    LabelGnreReceita = new QLabel(p->Painel);
    LabelGnreReceita->setObjectName(QStringLiteral("LabelGnreReceita"));
    auto* linhaCompetencia = new QHBoxLayout;
    linhaCompetencia->addWidget(new QLabel(QStringLiteral("COMPETENCIA"), p->Painel));
    linhaCompetencia->addWidget(ComboBoxGnreAno);
    linhaCompetencia->addWidget(ComboBoxGnreMes);
    linhaCompetencia->addWidget(Button265);
    linhaCompetencia->addStretch();
    auto* linhaReceita = new QHBoxLayout;
    linhaReceita->addWidget(new QLabel(QStringLiteral("CODRECEITA"), p->Painel));
    linhaReceita->addWidget(Button263);
    linhaReceita->addWidget(LabelGnreReceita, 1);
    p->AreaExtra->addLayout(linhaCompetencia);
    p->AreaExtra->addLayout(linhaReceita);
    connect(Button265, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button265Click(); }); });
    connect(Button263, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button263Click(); }); });

    p->DepoisDePreencher = [this, p](int op) {
        LabelGnreReceita->clear();
        const bool edita = op == 1 || op == 2;
        for (QWidget* w : {static_cast<QWidget*>(ComboBoxGnreAno), static_cast<QWidget*>(ComboBoxGnreMes),
                           static_cast<QWidget*>(Button265), static_cast<QWidget*>(Button263)})
            w->setEnabled(edita);
        if (op == 1) {
            p->Edit(QStringLiteral("CODESTAB"))
                ->setText(text::TextoParaJanela(Rotinasgerais::Trim(servico.Estab.CODIGO)));
            p->Edit(QStringLiteral("CNPJ"))
                ->setText(text::TextoParaJanela(Rotinasgerais::SoDigitos(servico.Estab.CNPJ)));
            p->Edit(QStringLiteral("COD_EM_GNRE"))->setText(QStringLiteral("11"));
            return;
        }
        const QString receita = Rotinasgerais::Trim(p->Edit(QStringLiteral("CODRECEITA"))->text());
        if (receita.isEmpty()) return;
        const TCadRecEstadQzEmp r = ModuloGnre().ObtemDadosRecEstQz(receita);
        if (r.Encontrado()) LabelGnreReceita->setText(text::TextoParaJanela(r.DESCRICAO));
    };

    // The notes of a GNRE: the page and its buttons, none with an action.
    ui::PageControl* controle = Controle(QStringLiteral("PageControlTab18"));
    auto* notas = new QWidget;
    notas->setObjectName(QStringLiteral("TabSheet18_2"));
    auto* ln = new QVBoxLayout(notas);
    auto* titulo = new QLabel(QStringLiteral("CADASTRO DE NOTAS DA GNRE SELECIONADA"), notas);
    ln->addWidget(titulo);
    auto* barra = new QHBoxLayout;
    const std::pair<QPushButton**, const char*> botoesNotas[] = {{&ButtonNotasGnreAdiciona, "&Adiciona"},
                                                                {&ButtonNotasGnreAltera, "Altera"},
                                                                {&ButtonNotasGnreExclui, "Exclui"},
                                                                {&ButtonNotasGnreVer, "Ver"}};
    const char* const nomesNotas[] = {"ButtonNotasGnreAdiciona", "ButtonNotasGnreAltera", "ButtonNotasGnreExclui",
                                      "ButtonNotasGnreVer"};
    for (int i = 0; i < 4; ++i) {
        botao(notas, *botoesNotas[i].first, nomesNotas[i], QString::fromLatin1(botoesNotas[i].second));
        (*botoesNotas[i].first)->setEnabled(false);
        barra->addWidget(*botoesNotas[i].first);
    }
    barra->addStretch();
    ln->addLayout(barra);
    auto* dados = new QGroupBox(QStringLiteral(" DADOS DA GNRE "), notas);
    dados->setObjectName(QStringLiteral("GroupBoxDadosGnre"));
    dados->setEnabled(false);
    ln->addWidget(dados, 1);
    controle->addPage(notas, QStringLiteral("TabSheet18_2"));
}

void TFrCadastros::EditaDados_OpCadGnre() { PaginaGnres->EditaDados(); }

int TFrCadastros::OpCadGnre() const { return PaginaGnres->Op; }

void TFrCadastros::Button265Click() {
    PaginaGnres->Edit(QStringLiteral("COMPETENCIA"))
        ->setText(
            text::TextoParaJanela(ComboBoxGnreAno->currentText() + QLatin1Char('/') + ComboBoxGnreMes->currentText()));
}

void TFrCadastros::Button263Click() {
    const TCadRecEstadQzEmp r = JanelaSobDemanda(FrCadastros2).SelecionaReceitaEstadual();
    if (!r.Encontrado()) return;
    PaginaGnres->Edit(QStringLiteral("CODRECEITA"))->setText(QString::number(r.CODIGO));
    LabelGnreReceita->setText(text::TextoParaJanela(r.DESCRICAO));
}

bool TFrCadastros::ConsisteDadosGnre() {
    CadastroPagina* p = PaginaGnres;
    const auto e = [p](const char* coluna) { return p->Edit(QLatin1String(coluna)); };
    if (!deducoes::Preenchido(e("COD_EM_GNRE"), QStringLiteral("COD. NA GNRE")) ||
        !deducoes::InteiroOpcional(e("COD_EM_GNRE"), QStringLiteral("COD. NA GNRE")))
        return false;
    if (!deducoes::Preenchido(e("COMPETENCIA"), QStringLiteral("COMPETENCIA"))) return false;
    // A date box whose mask holds no digit is an empty one.
    const QString data = e("DATA")->text();
    if (std::none_of(data.cbegin(), data.cend(), [](QChar c) { return c.isDigit(); })) {
        ui::dialogs().Message(QStringLiteral("o campo DATA deve ser preenchido"));
        return false;
    }
    if (!deducoes::DataValida(e("DATA"), QStringLiteral("DATA"))) return false;
    if (!deducoes::ValorValido(e("VALOR_PRINC"), QStringLiteral("VALOR_PRINC"))) return false;
    for (const char* valor : kValores) {
        QLineEdit* edit = e(valor);
        if (Rotinasgerais::Trim(edit->text()).isEmpty()) continue;
        if (!deducoes::ValorValido(edit, QString::fromLatin1(valor))) return false;
    }
    return deducoes::InteiroOpcional(e("CONTROLE"), QStringLiteral("CONTROLE"));
}

void TFrCadastros::BitBtn167Click() {
    CadastroPagina* p = PaginaGnres;
    chaveGnreSorteada_ = 0;
    try {
        p->Salva();
    } catch (const std::exception& e) {
        // The statement the save wrote, with its values, beside the failure.
        QStringList linhas;
        try {
            const QString chave = p->Op == 1 ? (chaveGnreSorteada_ ? QString::number(chaveGnreSorteada_) : QString())
                                             : Rotinasgerais::Trim(p->EditChave->text());
            linhas = p->TextoComando(p->Op, chave).split(QLatin1Char('\n'));
        } catch (const std::exception&) {
            // A value that gives no literal: the failure alone is shown.
        }
        TFrMensBrevanton2::Relata(registros::TextoFalha(e), linhas);
        throw;
    }
}
