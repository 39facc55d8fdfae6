#include "common/ArquivoEmpresaTxt.h"

#include "common/SiglasUf.h"

namespace arquivoempresa {

const QList<text::TipoRegistro>& Tipos() {
    using text::CampoTexto;
    // Codes and dates are read as their number and date literals take them:
    // a code written with its points, slashes and hyphens as its digits, a
    // day and a month of one digit.
    const auto CampoCodigo = [](const QString& nome, int digitos, bool opcional = false) {
        return text::CampoCodigoPontuado(nome, digitos, opcional);
    };
    const auto CampoData = [](const QString& nome, bool opcional = false) { return text::CampoDataLivre(nome, opcional); };
    static const QList<text::TipoRegistro> tipos = [&] {
        const auto leiaute = [](QList<text::CampoRegistro> campos) {
            text::LeiauteRegistros l;
            l.campos = std::move(campos);
            l.todosOsSeparadores = true;
            return l;
        };
        QList<text::TipoRegistro> t;
        t << text::TipoRegistro{QStringLiteral("01->"),
                                leiaute({CampoCodigo(QStringLiteral("CODIGO"), 0), CampoTexto(QStringLiteral("NOME"), 1000),
                                         CampoTexto(QStringLiteral("FANTASIA"), 1000, true),
                                         CampoCodigo(QStringLiteral("INSCRICAO"), 0, true)})};
        t << text::TipoRegistro{
            QStringLiteral("02->"),
            leiaute({CampoCodigo(QStringLiteral("CODIGO"), 0), CampoCodigo(QStringLiteral("CODEMPRESA"), 0),
                     CampoTexto(QStringLiteral("NOME"), 1000), CampoCodigo(QStringLiteral("INSCRICAO"), 0, true),
                     CampoCodigo(QStringLiteral("CNPJ"), 0, true), CampoTexto(QStringLiteral("END_LOGRAD_TIPO"), 20, true),
                     CampoTexto(QStringLiteral("END_LOGRAD_NOME"), 200, true),
                     CampoTexto(QStringLiteral("END_COMPLEM"), 200, true), CampoTexto(QStringLiteral("END_NUMERO"), 30, true),
                     CampoTexto(QStringLiteral("END_BAIRRO"), 200, true),
                     CampoTexto(QStringLiteral("END_DISTRITO"), 200, true),
                     CampoTexto(QStringLiteral("END_MUNICIPIO"), 200, true), CampoTexto(QStringLiteral("END_CEP"), 20, true),
                     text::CampoPalavra(QStringLiteral("END_UF"), SiglasUf(), true)})};
        t << text::TipoRegistro{QStringLiteral("03->"),
                                leiaute({CampoCodigo(QStringLiteral("CODIGO"), 0), CampoCodigo(QStringLiteral("CODESTAB"), 0),
                                         CampoTexto(QStringLiteral("DESCRICAO"), 1000, true),
                                         CampoData(QStringLiteral("DATA_INICIO"), true),
                                         CampoData(QStringLiteral("DATA_FINAL"), true)})};
        return t;
    }();
    return tipos;
}

QByteArray CabecalhoDeExemplo() {
    return QByteArrayLiteral("01->12345678000195;A\xC7\xDA" "CAR & CIA;;290000300\r\n"
                             "02->201;12345678000195;MATRIZ S\xC3O JO\xC3O;290000300;12345678000195;RUA;DAS A\xC7UCENAS;;5;"
                             "CENTRO;;PALMAS;77000000;TO\r\n");
}

QByteArray ExercicioDeExemplo() { return QByteArrayLiteral("03->3001;201;EXERC\xCD" "CIO 2015;01/01/2015;31/12/2015"); }

}  // namespace arquivoempresa
