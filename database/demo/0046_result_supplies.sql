-- The supplies of a result: the central supply room and the radiology supplies department issue
-- to the stock card and are offered to the X-ray and CT result windows (two, so a new row asks
-- which; ultrasound offers the radiology supplies only, so its new rows take that department).
UPDATE build_file.tbCoRevenueCode SET StockCardRevenueID = 'CS', XRActive = 'Y', CTActive = 'Y'
WHERE revenueid IN ('CS', 'C2');
UPDATE build_file.tbCoRevenueCode SET USActive = 'Y' WHERE revenueid = 'C2';
