#include "common/ArquivoPreenche.h"

#include "common/Rotinasgerais.h"
#include "fb/Catalog.h"
#include "fb/Error.h"
#include "text/Citacao.h"
#include "text/Cp1252.h"

#include <algorithm>


ColunasPreenche::ColunasPreenche(fb::Database& db, const QString& tabela) {
    for (const fb::ColumnInfo& c : fb::catalog::Columns(db, tabela)) {
        const QString nome = c.name.toUpper();
        if (c.typeName == QLatin1String("CHAR") || c.typeName == QLatin1String("VARCHAR")) {
            larguras_.insert(nome, c.length);
        } else if (c.typeName == QLatin1String("NUMERIC") || c.typeName == QLatin1String("DECIMAL") ||
                   c.typeName == QLatin1String("SMALLINT") || c.typeName == QLatin1String("INTEGER") ||
                   c.typeName == QLatin1String("BIGINT")) {
            escalas_.insert(nome, -c.scale);
        } else if (c.typeName == QLatin1String("FLOAT") || c.typeName == QLatin1String("DOUBLE PRECISION")) {
            // Written in no fixed number of decimals: no form tells one whole.
            escalas_.insert(nome, 0);
            flutuantes_.insert(nome, true);
        } else if (c.typeName == QLatin1String("DATE") || c.typeName == QLatin1String("TIMESTAMP")) {
            datas_.insert(nome, true);
        }
    }
}

QString ColunasPreenche::TextoNaoCabe(const QString& coluna, const QString& texto) const {
    const int largura = Largura(coluna);
    if (largura < 0 || texto.size() <= largura) return {};
    return coluna + QStringLiteral(" com ") + QString::number(texto.size()) +
           QStringLiteral(" caracteres, a coluna guarda até ") + QString::number(largura) + QStringLiteral(": ") +
           text::Cita(texto);
}

ArquivoPreenche::ArquivoPreenche(const QString& caminho, const QString& rotulo) : caminho_(caminho), rotulo_(rotulo) {
    if (!Rotinasgerais::ExisteArquivo(caminho_)) return;
    existe_ = true;
    text::TextoLido lido;
    QString erro;
    if (!text::LeArquivoTexto(caminho_, lido, &erro))
        throw Rotinasgerais::Erro(rotulo_ + QLatin1Char(' ') + caminho_ + QStringLiteral(" não pode ser lido") +
                                  (erro.isEmpty() ? QString() : QStringLiteral(": ") + erro));
    leitura_ = lido.Relatorio;
    // A NUL would go into a text or a number as it stands.
    if (const QString nul = leitura_.RecusaNul(); !nul.isEmpty())
        throw Rotinasgerais::Erro(rotulo_ + QLatin1Char(' ') + caminho_ + QStringLiteral(": ") + nul);
    for (qsizetype i = 0; i < lido.Linhas.size(); ++i) {
        const QString linha = text::Cp1252::decode(lido.Linhas.at(i));
        if (Rotinasgerais::Trim(linha).isEmpty()) {
            ++brancas_;
            continue;
        }
        linhas_ << linha;
        numeros_ << int(i + 1);
    }
}

template <class Leiaute>
void ArquivoPreenche::leRegistros(const Leiaute& leiaute) {
    if (!Rotinasgerais::ExisteArquivo(caminho_)) return;
    existe_ = true;
    text::RegistrosLidos lido;
    QString erro;
    if (!text::LeArquivoRegistros(caminho_, leiaute, lido, &erro))
        throw Rotinasgerais::Erro(rotulo_ + QLatin1Char(' ') + caminho_ + QStringLiteral(" não pode ser lido") +
                                  (erro.isEmpty() ? QString() : QStringLiteral(": ") + erro));
    if (!lido.Recusas.isEmpty())
        throw Rotinasgerais::Erro(rotulo_ + QLatin1Char(' ') + caminho_ + QStringLiteral(", ") +
                                  text::ResumoRecusas(lido.Recusas));
    leitura_ = lido.Relatorio;
    registros_ = lido.Registros;
    avisos_ = lido.Avisos;
    brancas_ = leitura_.LinhasEmBranco();
}

int ArquivoPreenche::PrimeiraBranca() const {
    if (brancas_ == 0) return 0;
    // The first number missing among the lines kept.
    int numero = 1;
    if (porLeiaute_) {
        for (const text::Registro& r : registros_) {
            if (r.Linha() != numero) break;
            ++numero;
        }
    } else {
        for (qsizetype i = 0; i < numeros_.size() && numeros_.at(i) == numero; ++i) ++numero;
    }
    return numero;
}

ArquivoPreenche::ArquivoPreenche(const QString& caminho, const text::LeiauteRegistros& leiaute, const QString& rotulo)
    : caminho_(caminho), rotulo_(rotulo), porLeiaute_(true) {
    leRegistros(leiaute);
}

ArquivoPreenche::ArquivoPreenche(const QString& caminho, const QList<text::LeiauteRegistros>& tipos,
                                 const QString& rotulo)
    : caminho_(caminho), rotulo_(rotulo), porLeiaute_(true) {
    leRegistros(tipos);
}

void ArquivoPreenche::Recusa(qsizetype i, const QString& motivo) const {
    const int numero = Numero(i);
    QString t = rotulo_ + QLatin1Char(' ') + caminho_ + QStringLiteral(", linha ") + QString::number(numero) +
                QStringLiteral(": ") + motivo;
    if (SemFim(i)) t += QLatin1Char('\n') + text::AvisoUltimaLinhaSemFim(numero);
    throw Rotinasgerais::Erro(t);
}

void ArquivoPreenche::ConfereTexto(qsizetype i, const ColunasPreenche& colunas, const QString& coluna,
                                   const QString& texto) const {
    if (const QString r = colunas.TextoNaoCabe(coluna, texto); !r.isEmpty()) Recusa(i, r);
}

void ArquivoPreenche::ConfereFimDaLinha(qsizetype i, const ColunasPreenche& colunas, const QString& coluna,
                                        const QString& campo) const {
    if (!SemFim(i) || Rotinasgerais::Trim(campo).isEmpty()) return;
    const int escala = colunas.Escala(coluna);
    const bool data = colunas.EhData(coluna);
    if (escala < 0 && !data) return;  // a text: nothing tells it whole
    if (data ? DataInteiraNaForma(campo) : NumeroInteiroNaForma(campo, escala)) return;
    Recusa(i, coluna + QStringLiteral(" no fim da linha: '") + text::Cita(campo) + QLatin1Char('\''));
}

QString ArquivoPreenche::Aviso() const {
    const QString a = porLeiaute_ ? avisos_.join(QLatin1Char('\n')) : leitura_.Aviso();
    return a.isEmpty() ? a : rotulo_ + QLatin1Char(' ') + caminho_ + QStringLiteral(": ") + a;
}

namespace {

// A text field of a fill file measured against its column (no bound when
// the column is unknown).
text::CampoRegistro TextoDaColuna(const ColunasPreenche& colunas, const QString& coluna, bool opcional) {
    return text::CampoTexto(coluna, std::max(0, colunas.Largura(coluna)), opcional);
}

text::LeiauteRegistros LeiauteBarras() {
    text::LeiauteRegistros l;
    l.separador = QLatin1Char('|');
    l.separadorLongo = QStringLiteral("||");
    return l;
}

}  // namespace

text::LeiauteRegistros LeiauteTiposParecer(const ColunasPreenche& colunas) {
    text::LeiauteRegistros l = LeiauteBarras();
    l.todosOsSeparadores = true;
    l.campos = {TextoDaColuna(colunas, QStringLiteral("DESCRICAO"), false),
                TextoDaColuna(colunas, QStringLiteral("DEFERE"), true)};
    // The flag is the one character after the separator, the rest ignored.
    l.campos[1].primeiraLetra = true;
    return l;
}

text::LeiauteRegistros LeiauteServidores(const ColunasPreenche& colunas) {
    text::LeiauteRegistros l = LeiauteBarras();
    l.campos = {TextoDaColuna(colunas, QStringLiteral("NOME"), false),
                TextoDaColuna(colunas, QStringLiteral("CARGO"), true)};
    return l;
}

QString MensagemPreenche(const std::exception& e) {
    if (const auto* r = dynamic_cast<const Rotinasgerais::Erro*>(&e)) return r->message();
    if (const auto* f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    return QString::fromUtf8(e.what());
}

void PassoPreenche(const QString& inicio, const QString& fim, const std::function<QString()>& corpo,
                   const std::function<void(const QString&)>& recusa, const std::function<void(const QString&)>& avisa) {
    QString aviso;
    try {
        aviso = corpo();
    } catch (const std::exception& e) {
        recusa(inicio + MensagemPreenche(e) + QLatin1Char('\n') + fim);
        return;
    }
    if (!aviso.isEmpty()) avisa(aviso);
}
